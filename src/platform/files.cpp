#include "platform/files.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

constexpr auto NotRegular = "Not a regular file";
constexpr qint64 CopyBlock = 1 << 20;
/// Names taken by copies that earlier writing left behind, passed over before giving up.
constexpr int NameAttempts = 100;
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions Anyone = OwnerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;

tl::unexpected<Failure> SystemFailure(int error = errno)
{
    return Fail(QString::fromStdString(std::generic_category().message(error)));
}

Result<void> Check(bool succeeded)
{
    if (!succeeded)
        return SystemFailure();
    return {};
}

/// A pipe, a device or a folder: reading one may never end, and replacing one would take it from the system.
bool IsSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

/// The file that the path names once its links are followed, whether it is there or not.
QString FinalTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

/// Root passes every test of access, but a file that nobody may write is kept from root too.
Result<void> CheckWritable(const QByteArray& path, const struct stat& file)
{
    if (geteuid() == 0)
        return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? Result<void>{} : SystemFailure(EACCES);
    return Check(faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0);
}

using Query = std::function<ssize_t(char* buffer, size_t size)>;

/// Asks again while the answer outgrows the room that its size asked for.
Result<QByteArray> Ask(const Query& query)
{
    for (;;) {
        const ssize_t size = query(nullptr, 0);
        if (size < 0)
            return SystemFailure();
        QByteArray answer(size, Qt::Uninitialized);
        if (const ssize_t got = query(answer.data(), answer.size()); got >= 0)
            return answer.left(got);
        if (errno != ERANGE)
            return SystemFailure();
    }
}

/// None where the file system keeps none.
Result<QSet<QByteArray>> AttributeNames(const Query& list)
{
    return Ask([&](char* buffer, size_t size) {
               const ssize_t got = list(buffer, size);
               return got < 0 && errno == ENOTSUP ? 0 : got;
           })
        .map([](const QByteArray& names) {
            // Each name ends in a null.
            const QByteArrayList each = names.isEmpty() ? QByteArrayList() : names.chopped(1).split('\0');
            return QSet<QByteArray>(each.begin(), each.end());
        });
}

/// Gives the new file what the old one has besides its text: owner, group, extended attributes and mode.
Result<void> TakeAttributes(int to, const QByteArray& from, const struct stat& old)
{
    struct stat now {};
    if (fstat(to, &now) != 0)
        return SystemFailure();
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && fchown(to, old.st_uid, old.st_gid) != 0)
        return SystemFailure();
    const auto kept =
        AttributeNames([&](char* names, size_t size) { return listxattr(from.constData(), names, size); });
    const auto inherited =
        AttributeNames([&](char* names, size_t size) { return flistxattr(to, names, size); });
    if (!kept || !inherited)
        return Fail(kept ? inherited.error() : kept.error());
    for (const QByteArray& name : *inherited)
        if (!kept->contains(name) && fremovexattr(to, name.constData()) != 0)
            return SystemFailure();
    for (const QByteArray& name : *kept) {
        const auto value = Ask([&](char* bytes, size_t size) {
            return getxattr(from.constData(), name.constData(), bytes, size);
        });
        if (!value)
            return Fail(value.error());
        if (fsetxattr(to, name.constData(), value->constData(), value->size(), 0) != 0)
            return SystemFailure();
    }
    // Last, since a change of owner clears the set-user and set-group bits.
    return Check(fchmod(to, old.st_mode & 07777) == 0);
}

/// A file system that cannot sync has nothing to wait for.
Result<void> Sync(int file)
{
    return Check(fsync(file) == 0 || errno == EINVAL);
}

Result<void> SyncFolderOf(const QString& path)
{
    const int folder =
        open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return SystemFailure();
    const auto synced = Sync(folder);
    close(folder);
    return synced;
}

/// A new file by the first of the names that is free.
Result<void> CreateNew(QFile& file, const std::function<QString(int attempt)>& name,
                       QFileDevice::Permissions permissions)
{
    for (int attempt = 1;; ++attempt) {
        file.setFileName(name(attempt));
        if (file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered, permissions))
            return {};
        if (!file.exists() || attempt == NameAttempts)
            return Fail(file.errorString());
    }
}

Result<void> Empty(QFileDevice& file)
{
    if (!file.resize(0) || !file.seek(0))
        return Fail(file.errorString());
    return {};
}

/// All of one file's bytes over the start of another.
Result<void> CopyWhole(QFileDevice& from, QFileDevice& to)
{
    if (!from.seek(0))
        return Fail(from.errorString());
    for (;;) {
        const QByteArray block = from.read(CopyBlock);
        if (from.error() != QFileDevice::NoError)
            return Fail(from.errorString());
        if (block.isEmpty())
            return {};
        if (auto written = WriteAll(to, block); !written)
            return written;
    }
}

/// The writing of a file over an older one of its name, which stays whole until the new text is on the disk.
class Replacement {
public:
    explicit Replacement(const QString& path) : target_(FinalTarget(path)) {}
    ~Replacement();
    Q_DISABLE_COPY_MOVE(Replacement)

    /// Makes ready what the writing needs, and changes nothing that is there.
    [[nodiscard]] Result<void> open();
    /// Makes room for the new text in the device.
    [[nodiscard]] Result<void> begin();
    [[nodiscard]] QFileDevice& device() { return written_; }
    /// Puts the new text in place of the old.
    [[nodiscard]] Result<void> finish();
    /// Gives the old text back its place after a failure.
    [[nodiscard]] Failure undo(Failure failure);

private:
    [[nodiscard]] Result<void> createBeside();
    [[nodiscard]] Result<void> openInPlace();
    [[nodiscard]] Result<void> restore();

    QString target_;
    QFile written_; ///< A new file beside the target, or the target itself when it is written in place.
    QFile backup_;  ///< The old text, while the target itself is written.
    bool inPlace_ = false;
    bool emptied_ = false;
    bool finished_ = false;
    bool backupKept_ = false;
};

Replacement::~Replacement()
{
    if (!inPlace_ && !finished_ && written_.isOpen())
        written_.remove();
    if (backup_.isOpen() && !backupKept_)
        backup_.remove();
}

Result<void> Replacement::open()
{
    const QByteArray path = QFile::encodeName(target_);
    struct stat old {};
    if (stat(path.constData(), &old) != 0)
        return errno == ENOENT ? createBeside() : SystemFailure();
    if (!S_ISREG(old.st_mode))
        return Fail(NotRegular);
    if (auto writable = CheckWritable(path, old); !writable)
        return writable;
    // Another name of the file would keep the old text, and a new file that cannot take all that the old one
    // has would change it: either is written in place.
    if (old.st_nlink == 1) {
        if (auto created = createBeside(); !created)
            return created;
        if (TakeAttributes(written_.handle(), path, old))
            return {};
        written_.remove();
    }
    return openInPlace();
}

Result<void> Replacement::createBeside()
{
    return CreateNew(
        written_,
        [&](int) { return target_ + u'.' + QString::number(QRandomGenerator::global()->generate(), 36); },
        Anyone);
}

Result<void> Replacement::openInPlace()
{
    inPlace_ = true;
    written_.setFileName(target_);
    if (!written_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return Fail(written_.errorString());
    // A name that the user finds beside the file when a stop of the machine cuts the writing short.
    return CreateNew(
        backup_,
        [&](int attempt) { return target_ + ".old" + (attempt == 1 ? "" : '-' + QString::number(attempt)); },
        OwnerOnly);
}

Result<void> Replacement::begin()
{
    if (!inPlace_)
        return {};
    return CopyWhole(written_, backup_)
        .and_then([&] { return Sync(backup_.handle()); })
        .and_then([&] { return SyncFolderOf(target_); })
        .and_then([&] {
            emptied_ = true;
            return Empty(written_);
        });
}

Result<void> Replacement::finish()
{
    return Sync(written_.handle())
        .and_then([&] {
            return inPlace_ ? Result<void>{}
                            : Check(rename(QFile::encodeName(written_.fileName()).constData(),
                                           QFile::encodeName(target_).constData()) == 0);
        })
        .map([&] { finished_ = true; });
}

Failure Replacement::undo(Failure failure)
{
    if (emptied_ && !restore()) {
        backupKept_ = true;
        failure.text += "\rThe old text is kept in " + backup_.fileName();
    }
    return failure;
}

Result<void> Replacement::restore()
{
    return Empty(written_).and_then([&] { return CopyWhole(backup_, written_); }).and_then([&] {
        return Sync(written_.handle());
    });
}

} // namespace

Result<QByteArray> ReadFile(const QString& path)
{
    if (IsSpecialFile(path))
        return Fail(NotRegular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Fail(file.errorString());
    return bytes;
}

Result<void> WriteFile(const QString& path, QByteArrayView bytes)
{
    return ReplaceFile(path, [&](QFileDevice& file) { return WriteAll(file, bytes); });
}

Result<void> ReplaceFile(const QString& path, const std::function<Result<void>(QFileDevice&)>& write)
{
    Replacement replacement(path);
    return replacement.open()
        .and_then([&] { return replacement.begin(); })
        .and_then([&] { return write(replacement.device()); })
        .and_then([&] { return replacement.finish(); })
        .or_else([&](Failure failure) -> Result<void> { return Fail(replacement.undo(std::move(failure))); });
}

bool CanReplaceFile(const QString& path)
{
    Replacement replacement(path);
    return replacement.open().has_value();
}

Result<void> OpenUnbuffered(QFileDevice& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode | QIODevice::Unbuffered))
        return Fail(file.errorString());
    return {};
}

Result<void> WriteAll(QFileDevice& file, QByteArrayView bytes)
{
    // A short write is no failure to Qt; the system gives its reason when it is asked for the rest.
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return Fail(file.errorString());
        bytes = bytes.sliced(written);
    }
    return {};
}

QString FileNameOf(QStringView path)
{
    return path.sliced(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1).toString();
}

std::optional<QString> FindIgnoringCase(const QString& path)
{
    const QFileInfo wanted(path);
    if (wanted.exists() || wanted.isSymLink())
        return path;
    QDirIterator entries(wanted.path(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString found = entries.next();
        if (entries.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return found;
    }
    return std::nullopt;
}
