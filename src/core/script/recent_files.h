#pragma once

#include "core/settings/settings.h"

#include <QFileInfo>

#include <algorithm>

/// True when the two paths are spelt alike or lead to one existing file. Paths that differ only in letter
/// case are two files here unless the file system itself says they are one.
inline bool IsSameScriptFile(const QString& entry, const QString& path)
{
    if (entry == path)
        return true;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(entry).canonicalFilePath() == canonical;
}

/// Puts the path at the top of the recent files. An entry for the same file moves up spelt as it was.
inline void UpdateHistory(Settings& settings, const QString& path)
{
    QStringList& recent = settings.RecentFiles;
    const auto same =
        std::ranges::find_if(recent, [&](const QString& entry) { return IsSameScriptFile(entry, path); });
    const QString top = same == recent.end() ? path : *same;
    if (same != recent.end())
        recent.erase(same);
    recent.prepend(top);
    recent = recent.mid(0, MaxRecentFiles);
}
