#include "platform/file_lookup.h"

#include <QFile>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

namespace {

std::optional<struct stat> StatusOf(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace

bool IsAbsent(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const auto nothingThere = [] { return errno == ENOENT || errno == ENOTDIR; };
    struct stat status {};
    // A link whose file is not there, say on a drive that is not plugged in, is there itself.
    return stat(name.constData(), &status) != 0 && nothingThere() && lstat(name.constData(), &status) != 0 &&
           nothingThere();
}

bool IsSameFile(const QString& path, const QString& other)
{
    const auto first = StatusOf(path);
    const auto second = StatusOf(other);
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}
