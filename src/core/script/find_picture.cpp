#include "core/script/find_picture.h"

#include "core/base/text.h"
#include "platform/files.h"

#include <QFileInfo>

namespace {

bool IsReadableFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

} // namespace

std::optional<QString> FindPicture(const QString& path, const AppFolders& folders)
{
    if (IsReadableFile(path))
        return path;
    const auto copy = FindIgnoringCase(folders.TempGfx() + u'/' + Trimmed(FileNameOf(path)).toLower());
    return copy && IsReadableFile(*copy) ? copy : std::nullopt;
}
