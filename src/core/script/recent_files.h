#pragma once

#include "core/settings/settings.h"

/// Puts the path at the top of the recent files, in place of an entry that differs at most in letter case.
inline void UpdateHistory(Settings& settings, const QString& path)
{
    QStringList& recent = settings.RecentFiles;
    recent.removeIf([&](const QString& entry) { return entry.compare(path, Qt::CaseInsensitive) == 0; });
    recent.prepend(path);
    recent = recent.mid(0, MaxRecentFiles);
}
