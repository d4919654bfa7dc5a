#include "core/script/batch_list.h"

#include <QFileInfo>

QString BatchScript::target() const
{
    return targetFolder + QFileInfo(source).completeBaseName();
}

Result<void> BatchList::add(const QStringList& paths, const BatchFormat& format, const Settings& settings)
{
    for (const QString& path : paths) {
        const QFileInfo file(path);
        if (!file.fileName().contains(u'.') || file.suffix().toLower() == format.skipped)
            continue;
        if (BatchScriptCount() == Capacity) {
            const QString refusal = "Can not process more than 100 scripts at a time";
            return Fail(paths.size() > 1 ? refusal + ", some scripts were not added" : refusal,
                        "Too many scripts selected");
        }
        scripts_.push_back(
            {path, AsFolder(settings.BatchConvUseSameDir ? file.path() : settings.BatchConvDir)});
    }
    return {};
}

void BatchList::remove(RowRange rows)
{
    if (rows = listed(rows); !rows.empty())
        scripts_.erase(scripts_.begin() + rows.first, scripts_.begin() + rows.last + 1);
}

void BatchList::setTargetFolder(RowRange rows, const QString& folder)
{
    for (const int row : listed(rows))
        scripts_[row].targetFolder = AsFolder(folder);
}

RowRange BatchList::listed(RowRange rows) const
{
    return {rows.first, std::min(rows.last, BatchScriptCount() - 1)};
}

QString AsFolder(const QString& path)
{
    return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}
