#include "platform/file_stamp.h"

#include <QFile>
#include <QHash>
#include <sys/stat.h>

namespace {

/// A fast digest, since the stamp is taken at every open and save of a script that may run to megabytes: it
/// only has to tell two versions of one file apart within one run of the program.
std::optional<std::size_t> DigestOf(const QString& path)
{
    constexpr qint64 Block = 1 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::size_t digest = 0;
    for (QByteArray block; !(block = file.read(Block)).isEmpty();)
        digest = qHash(block, digest);
    return file.error() == QFileDevice::NoError ? std::optional(digest) : std::nullopt;
}

} // namespace

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t NsPerSecond = 1'000'000'000;
    return FileStamp{.device = status.st_dev,
                     .inode = status.st_ino,
                     .size = status.st_size,
                     .modifiedNs = status.st_mtim.tv_sec * NsPerSecond + status.st_mtim.tv_nsec,
                     // Opening a pipe or a device to read it could wait for ever.
                     .digest = S_ISREG(status.st_mode) ? DigestOf(path) : std::nullopt};
}

bool ChangedSince(const QString& path, const std::optional<FileStamp>& stamp)
{
    const auto now = StampOf(path);
    return stamp && now && *now != *stamp;
}
