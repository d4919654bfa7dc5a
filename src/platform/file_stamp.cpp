#include "platform/file_stamp.h"

#include <QFile>
#include <QHash>
#include <sys/stat.h>

#include <algorithm>
#include <tuple>

namespace {

/// A fast digest, since the stamp is taken at every open and save of a script that may run to megabytes: it
/// only has to tell two versions of one file apart within one run of the program. It is taken in blocks of
/// this size, whether from the file or from memory.
constexpr qsizetype Block = 1 << 20;

std::size_t DigestOf(QByteArrayView bytes)
{
    std::size_t digest = 0;
    for (qsizetype at = 0; at < bytes.size(); at += Block)
        digest = qHash(bytes.sliced(at, std::min(Block, bytes.size() - at)), digest);
    return digest;
}

std::optional<std::size_t> DigestOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    std::size_t digest = 0;
    QByteArray block(Block, Qt::Uninitialized);
    for (qsizetype filled = Block; filled == Block;) {
        // Whole blocks, as the system may give fewer bytes than asked for.
        qint64 got = 0;
        for (filled = 0; filled < Block && (got = file.read(block.data() + filled, Block - filled)) > 0;)
            filled += got;
        if (got < 0)
            return std::nullopt;
        if (filled > 0)
            digest = qHash(QByteArrayView(block).first(filled), digest);
    }
    return digest;
}

std::optional<FileStamp> StatusOf(const QString& path, struct stat& status)
{
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t NsPerSecond = 1'000'000'000;
    return FileStamp{.device = status.st_dev,
                     .inode = status.st_ino,
                     .size = status.st_size,
                     .modifiedNs = status.st_mtim.tv_sec * NsPerSecond + status.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    auto stamp = StatusOf(path, status);
    // Opening a pipe or a device to read it could wait for ever.
    if (stamp && S_ISREG(status.st_mode))
        stamp->digest = DigestOfFile(path);
    return stamp;
}

std::optional<FileStamp> StampOf(const QString& path, QByteArrayView written)
{
    struct stat status {};
    auto stamp = StatusOf(path, status);
    if (stamp)
        stamp->digest = DigestOf(written);
    return stamp;
}

bool ChangedSince(const QString& path, const std::optional<FileStamp>& stamp)
{
    const auto now = StampOf(path);
    if (!stamp || !now)
        return false;
    if (now->digest && stamp->digest)
        return *now->digest != *stamp->digest;
    return std::tie(now->device, now->inode, now->size, now->modifiedNs) !=
           std::tie(stamp->device, stamp->inode, stamp->size, stamp->modifiedNs);
}
