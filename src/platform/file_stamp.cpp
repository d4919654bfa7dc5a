#include "platform/file_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <sys/stat.h>

namespace {

QByteArray DigestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && digest.addData(&file) ? digest.result() : QByteArray();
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
                     .digest = S_ISREG(status.st_mode) ? DigestOf(path) : QByteArray()};
}

bool ChangedSince(const QString& path, const std::optional<FileStamp>& stamp)
{
    const auto now = StampOf(path);
    return stamp && now && *now != *stamp;
}
