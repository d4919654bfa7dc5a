#include "platform/file_lookup.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include <algorithm>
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

QString FullPath(const QString& path)
{
    const QString joined = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
    // Cleaning the text is exact where it holds no "..": after a link, ".." goes up from where the link
    // leads.
    if (!joined.split(u'/').contains(u".."))
        return QDir::cleanPath(joined);
    const qsizetype slash = joined.lastIndexOf(u'/');
    const QString name = joined.sliced(slash + 1);
    const bool ofFolder = name == u"." || name == u"..";
    const QString folder = ofFolder ? joined : joined.first(std::max<qsizetype>(slash, 1));
    const auto resolved = ResolvedPath(folder);
    if (!resolved)
        return joined;
    return ofFolder ? *resolved : QDir(*resolved).filePath(name);
}

bool IsSameFile(const QString& path, const QString& other)
{
    const auto first = StatusOf(path);
    const auto second = StatusOf(other);
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}
