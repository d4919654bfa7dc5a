#include "platform/files.h"

#include "platform/app_folders.h"
#include "platform/file_lookup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>

namespace {

constexpr auto NotRegular = "Not a regular file";
constexpr qint64 CopyBlock = 1 << 20;
/// Names taken by copies that earlier writing left behind, passed over before giving up.
constexpr int NameAttempts = 100;
/// What the system allows a link to lead through before it gives up.
constexpr int MostLinks = 40;
/// The flags that the owner may give a file and that leave it open to writing (immutable and append-only
/// would not).
constexpr int KeptFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                          FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL;
constexpr auto AccessList = "system.posix_acl_access";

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

/// A descriptor that closes itself.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    Q_DISABLE_COPY(Descriptor)

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    /// Gives it up to a QFile that is to close it.
    [[nodiscard]] int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

/// Which file a name leads to, by what its file system keeps of it: a number that the system gives again to a
/// file made after this one was taken away comes with another time of birth. The device is left out, since
/// the path names the file system, and the number that the system gives a disk may change from one mount to
/// the next: after a restart, or where the disk is plugged in anew.
struct Identity {
    std::uint64_t inode = 0;
    std::int64_t bornNs = 0; ///< 0 where the file system keeps no time of birth.

    friend bool operator==(const Identity&, const Identity&) = default;

    [[nodiscard]] QByteArray text() const
    {
        return QByteArray::number(inode) + ' ' + QByteArray::number(bornNs);
    }
    [[nodiscard]] static std::optional<Identity> fromText(const QByteArray& text)
    {
        const QByteArrayList parts = text.split(' ');
        bool ok[2] = {};
        if (parts.size() != 2)
            return std::nullopt;
        Identity identity{parts[0].toULongLong(&ok[0]), parts[1].toLongLong(&ok[1])};
        if (!(ok[0] && ok[1]))
            return std::nullopt;
        return identity;
    }
};

/// Of the descriptor, or, with a name, of what that name in the folder is, not following a link.
std::optional<Identity> IdentityOf(int at, const char* name = "")
{
    struct statx status {};
    const int flags = *name ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH;
    if (statx(at, name, flags, STATX_INO | STATX_BTIME, &status) != 0)
        return std::nullopt;
    const std::int64_t born =
        (status.stx_mask & STATX_BTIME) != 0
            ? std::int64_t{status.stx_btime.tv_sec} * 1'000'000'000 + status.stx_btime.tv_nsec
            : 0;
    return Identity{status.stx_ino, born};
}

/// A pipe, a device or a folder: reading one may never end, and replacing one would take it from the system.
bool IsSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

/// The folder part and the name of a path.
std::pair<QByteArray, QByteArray> Split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? "/" : path.first(slash), path.sliced(slash + 1)};
}

QByteArray Joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

std::optional<QByteArray> RealPath(const QByteArray& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.constData(), nullptr), &std::free);
    if (!real)
        return std::nullopt;
    return QByteArray(real.get());
}

/// The system resolves all it can. Of a file that is not there yet, that is its folder; a link in its place
/// that leads nowhere yet is followed to the file that writing through it makes, from the folder that the
/// link lies in.
Result<QByteArray> Resolved(QByteArray path)
{
    for (int link = 0; link <= MostLinks; ++link) {
        if (auto real = RealPath(path))
            return *real;
        if (errno != ENOENT)
            return SystemFailure();
        const auto [folder, name] = Split(path);
        const auto realFolder = RealPath(folder);
        if (!realFolder)
            return SystemFailure();
        const QByteArray at = Joined(*realFolder, name);
        QByteArray leadsTo(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = readlink(at.constData(), leadsTo.data(), leadsTo.size());
        if (size < 0)
            return at;
        leadsTo.truncate(size);
        path = leadsTo.startsWith('/') ? leadsTo : Joined(*realFolder, leadsTo);
    }
    return SystemFailure(ELOOP);
}

/// The name followed by the ending, shortened as far as the system needs.
QByteArray FittingName(const QByteArray& name, const QByteArray& ending)
{
    QString shortened = QFile::decodeName(name);
    while (!shortened.isEmpty() && QFile::encodeName(shortened).size() + ending.size() > NAME_MAX)
        shortened.chop(shortened.back().isLowSurrogate() ? 2 : 1);
    return QFile::encodeName(shortened) + ending;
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
Result<QSet<QByteArray>> AttributeNames(int file)
{
    return Ask([&](char* buffer, size_t size) {
               const ssize_t got = flistxattr(file, buffer, size);
               return got < 0 && errno == ENOTSUP ? 0 : got;
           })
        .map([](const QByteArray& names) {
            // Each name ends in a null.
            const QByteArrayList each = names.isEmpty() ? QByteArrayList() : names.chopped(1).split('\0');
            return QSet<QByteArray>(each.begin(), each.end());
        });
}

/// None where the file system keeps none.
Result<int> FlagsOf(int file)
{
    int flags = 0;
    if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0)
        return flags;
    if (errno == ENOTTY || errno == ENOTSUP || errno == EINVAL)
        return 0;
    return SystemFailure();
}

/// What a file is besides its text.
struct Kept {
    struct stat status {};
    std::vector<std::pair<QByteArray, QByteArray>> attributes;
    int flags = 0;
};

Result<Kept> KeptOf(int file)
{
    Kept kept;
    if (fstat(file, &kept.status) != 0)
        return SystemFailure();
    const auto names = AttributeNames(file);
    if (!names)
        return Fail(names.error());
    for (const QByteArray& name : *names) {
        const auto value =
            Ask([&](char* bytes, size_t size) { return fgetxattr(file, name.constData(), bytes, size); });
        if (!value)
            return Fail(value.error());
        kept.attributes.emplace_back(name, *value);
    }
    return FlagsOf(file).map([&](int flags) {
        kept.flags = flags & KeptFlags;
        return kept;
    });
}

Result<void> GiveFlags(int to, int flags)
{
    const auto now = FlagsOf(to);
    if (!now)
        return Fail(now.error());
    int wanted = (*now & ~KeptFlags) | flags;
    return Check(wanted == *now || ioctl(to, FS_IOC_SETFLAGS, &wanted) == 0);
}

/// Whom Give is giving to.
enum class Receiver : bool {
    /// Refused where it cannot take all that the old file has.
    NewFile,
    /// Written in place. Writing takes the set-user and set-group bits and the capabilities from a file;
    /// where the user may not give them back, the file keeps what the system leaves it, as after any write
    /// of theirs.
    TheFileItself,
};

/// Owner and group, extended attributes, flags and mode, each only where it differs: the file may be another
/// user's, written in place. Since writing takes some of them, this is done again once the text is in.
Result<void> Give(int to, const Kept& kept, Receiver receiver)
{
    const bool allowedOnly = receiver == Receiver::TheFileItself;
    const auto refused = [&] { return allowedOnly && errno == EPERM; };
    struct stat now {};
    if (fstat(to, &now) != 0)
        return SystemFailure();
    const struct stat& old = kept.status;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && fchown(to, old.st_uid, old.st_gid) != 0)
        return SystemFailure();
    const auto current = KeptOf(to);
    if (!current)
        return Fail(current.error());
    for (const auto& attribute : kept.attributes) {
        const auto& [name, value] = attribute;
        if (std::ranges::find(current->attributes, attribute) == current->attributes.end() &&
            fsetxattr(to, name.constData(), value.constData(), value.size(), 0) != 0 && !refused())
            return SystemFailure();
    }
    for (const auto& [name, value] : current->attributes)
        if (std::ranges::find(kept.attributes, name, &std::pair<QByteArray, QByteArray>::first) ==
                kept.attributes.end() &&
            fremovexattr(to, name.constData()) != 0)
            return SystemFailure();
    if (auto flags = GiveFlags(to, kept.flags); !flags)
        return flags;
    // Last, since a change of owner clears the set-user and set-group bits. The system drops a set-group bit
    // that the user may not give, without a word.
    const mode_t mode = old.st_mode & 07777;
    if (fstat(to, &now) != 0 || ((now.st_mode & 07777) != mode && fchmod(to, mode) != 0 && !refused()) ||
        fstat(to, &now) != 0)
        return SystemFailure();
    if ((now.st_mode & 07777) != mode && !allowedOnly)
        return SystemFailure(EPERM);
    return {};
}

/// Whoever may read the file may read the copy of its old text, as far as the user may give it to them; the
/// copy is the user's own at the least.
void GiveReaders(int copy, const Kept& kept)
{
    const struct stat& old = kept.status;
    if (fchown(copy, old.st_uid, old.st_gid) != 0)
        (void)fchown(copy, static_cast<uid_t>(-1), old.st_gid);
    for (const auto& [name, value] : kept.attributes)
        if (name == AccessList)
            (void)fsetxattr(copy, name.constData(), value.constData(), value.size(), 0);
    (void)fchmod(copy, old.st_mode & 0666);
}

/// A file system that cannot sync has nothing to wait for.
Result<void> Sync(int file)
{
    return Check(fsync(file) == 0 || errno == EINVAL);
}

/// A folder that the user may write and enter but not read is opened only to reach what is in it.
Descriptor OpenFolder(const QByteArray& path)
{
    Descriptor folder(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid() && errno == EACCES)
        folder.reset(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return folder;
}

/// Puts a name given in the folder on the disk. A folder that was only opened to be reached cannot be synced
/// itself, so its whole file system is, through the file.
Result<void> SyncFolder(int folder, int file)
{
    if (fsync(folder) == 0 || errno == EINVAL)
        return {};
    return Check(errno == EBADF && syncfs(file) == 0);
}

/// A folder of the user's data folder, made when it is not there.
Result<Descriptor> DataFolder(const char* name)
{
    const QString path = UserDataDir() + name;
    QDir().mkpath(path);
    Descriptor folder(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return SystemFailure();
    return folder;
}

/// "NAME.ending", then "NAME.ending-2" and so on.
QByteArray Numbered(const QByteArray& name, const QByteArray& ending, int attempt)
{
    return FittingName(name, attempt == 1 ? ending : ending + '-' + QByteArray::number(attempt));
}

/// Makes the first name that is free, by `make`, which fails with EEXIST where a name is taken. Gives the
/// name.
Result<QByteArray> MakeFree(const QByteArray& name, const QByteArray& ending,
                            const std::function<bool(const QByteArray& name)>& make)
{
    for (int attempt = 1;; ++attempt) {
        if (QByteArray free = Numbered(name, ending, attempt); make(free))
            return free;
        if (errno != EEXIST || attempt == NameAttempts)
            return SystemFailure();
    }
}

/// Told each file that is made under a name, as soon as it is.
using Naming = std::function<void(const QByteArray& name, int file)>;

/// A new file in the folder by the first free name.
Result<std::pair<Descriptor, QByteArray>>
CreateNew(int folder, const QByteArray& name, const QByteArray& ending, mode_t mode, const Naming& naming)
{
    Descriptor file;
    return MakeFree(name, ending,
                    [&](const QByteArray& free) {
                        file.reset(
                            openat(folder, free.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
                        if (file.valid())
                            naming(free, file.get());
                        return file.valid();
                    })
        .map([&](const QByteArray& free) { return std::pair(std::move(file), free); });
}

/// Gives an unnamed file a name in the folder; fails with EEXIST where the name is taken.
bool Link(int file, int folder, const QByteArray& name)
{
    // The system lets only the privileged link a descriptor itself, and anyone its entry in /proc.
    if (linkat(file, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
        return true;
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(file);
    return errno == ENOENT &&
           linkat(AT_FDCWD, entry.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

/// A file that has no name until it is whole, or, where the file system has no such files, a new file by the
/// first free name.
struct NewFile {
    Descriptor file;
    QByteArray name; ///< Empty while it has none.
};

Result<NewFile> CreateUnnamed(int folder, const QByteArray& name, const QByteArray& ending, mode_t mode,
                              const Naming& naming)
{
    Descriptor file(openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    if (file.valid())
        return NewFile{std::move(file), {}};
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return SystemFailure();
    return CreateNew(folder, name, ending, mode, naming).map([](auto&& named) {
        return NewFile{std::move(named.first), named.second};
    });
}

Result<void> Empty(QFileDevice& file)
{
    if (!file.resize(0) || !file.seek(0))
        return Fail(file.errorString());
    return {};
}

/// Tells whole texts from each other and from part of one.
constexpr auto DigestKind = QCryptographicHash::Sha256;

/// Each block of the file from its start, to `take`; the digest of them all, in hexadecimal.
Result<QByteArray> ReadWhole(QFileDevice& from,
                             const std::function<Result<void>(const QByteArray& block)>& take)
{
    if (!from.seek(0))
        return Fail(from.errorString());
    QCryptographicHash digest(DigestKind);
    for (;;) {
        const QByteArray block = from.read(CopyBlock);
        if (from.error() != QFileDevice::NoError)
            return Fail(from.errorString());
        if (block.isEmpty())
            return digest.result().toHex();
        digest.addData(block);
        if (auto taken = take(block); !taken)
            return Fail(taken.error());
    }
}

/// All of one file's bytes over the start of another; the digest of them, in hexadecimal.
Result<QByteArray> CopyWhole(QFileDevice& from, QFileDevice& to)
{
    return ReadWhole(from, [&](const QByteArray& block) { return WriteAll(to, block); });
}

/// In hexadecimal.
Result<QByteArray> DigestOf(QFileDevice& file)
{
    return ReadWhole(file, [](const QByteArray&) { return Result<void>{}; });
}

Result<void> OpenDescriptor(QFile& file, Descriptor fd)
{
    if (!file.open(fd.get(), QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return Fail(file.errorString());
    (void)fd.release();
    return {};
}

/// A file that a save made, by the name that it has or is about to be given.
struct Made {
    QByteArray path;
    Identity identity;
};

/// What a record tells of a save that is under way. A file is named only by the identity that it had when
/// this save made it, so that a file of the user's that has the name is never taken for it.
struct Noted {
    /// The copy of the old text, while the file itself is written.
    std::optional<Made> oldText;
    /// The digests of the file's old text and of its new one, once each is known: a file that holds either
    /// whole was not cut short.
    QByteArray oldDigest;
    QByteArray newDigest;
    /// A file that the save is about to leave under a name of its own, which is nobody's once the save is
    /// stopped.
    std::optional<Made> scrap;
};

/// The record, in the user's data folder, of a save that is under way. It is locked for as long as the save
/// lasts, so that a record whose writer was stopped is told from one still being written.
class UnderWay {
public:
    UnderWay() = default;
    ~UnderWay() { forget(); }
    Q_DISABLE_COPY_MOVE(UnderWay)

    static constexpr auto Folder = "unfinished saves";

    /// Records anew what the save of the file has made so far.
    [[nodiscard]] Result<void> note(const QString& file, const Noted& noted);
    void forget();
    /// Leaves the record to be told of, as a stop would.
    void keep() { record_.reset(); }

private:
    [[nodiscard]] Result<void> create();

    Descriptor folder_;
    Descriptor record_;
    QByteArray name_;
};

/// Its text: the file's path, the copy's path and identity, the two digests and the scrap's path and
/// identity, each ended by a null, which neither a path nor the rest holds.
QByteArray RecordText(const QString& file, const Noted& noted)
{
    const auto made = [](const std::optional<Made>& made) {
        return made ? made->path + '\0' + made->identity.text() + '\0' : QByteArray("\0\0", 2);
    };
    return QFile::encodeName(file) + '\0' + made(noted.oldText) + noted.oldDigest + '\0' + noted.newDigest +
           '\0' + made(noted.scrap);
}

/// Locked before it holds anything. One that a reader took away for a stopped writer's, before the lock was
/// had, is made anew.
Result<void> UnderWay::create()
{
    auto folder = DataFolder(Folder);
    if (!folder)
        return Fail(folder.error());
    folder_ = std::move(*folder);
    for (int attempt = 1; !record_.valid(); ++attempt) {
        name_ = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        record_.reset(openat(folder_.get(), name_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!record_.valid() && (errno != EEXIST || attempt == NameAttempts))
            return SystemFailure();
        struct stat status {};
        if (record_.valid() && (flock(record_.get(), LOCK_EX) != 0 || fstat(record_.get(), &status) != 0))
            return SystemFailure();
        if (record_.valid() && status.st_nlink == 0)
            record_.reset();
    }
    return {};
}

Result<void> UnderWay::note(const QString& file, const Noted& noted)
{
    if (!record_.valid())
        if (auto created = create(); !created)
            return created;
    // Written over the last text before the rest of that is cut off, so that a stop in between leaves the new
    // one whole at the start.
    const QByteArray text = RecordText(file, noted);
    if (pwrite(record_.get(), text.constData(), text.size(), 0) != text.size() ||
        ftruncate(record_.get(), text.size()) != 0)
        return SystemFailure();
    return Sync(record_.get()).and_then([&] { return Sync(folder_.get()); });
}

void UnderWay::forget()
{
    if (record_.valid())
        unlinkat(folder_.get(), name_.constData(), 0);
    record_.reset();
}

/// The writing of a file over an older one of its name, which stays whole until the new text is on the disk.
class Replacement {
public:
    explicit Replacement(const QString& path) : path_(path) {}
    ~Replacement();
    Q_DISABLE_COPY_MOVE(Replacement)

    /// Makes ready what the writing needs, and changes nothing that is there.
    [[nodiscard]] Result<void> open()
    {
        auto prepared = prepare();
        opened_ = prepared.has_value();
        return prepared;
    }
    /// Makes room for the new text in the device.
    [[nodiscard]] Result<void> begin();
    [[nodiscard]] QFileDevice& device() { return written_; }
    /// Puts the new text in place of the old.
    [[nodiscard]] Result<void> finish();
    /// Gives the old text back its place after a failure, and says what is left.
    [[nodiscard]] ReplaceFailure undo(const Failure& failure);

private:
    [[nodiscard]] Result<void> prepare();
    [[nodiscard]] Result<void> createUnnamed(mode_t mode);
    void noteScrap(const QByteArray& folder, const QByteArray& name, int file);
    void note();
    void discardNew();
    [[nodiscard]] Result<void> openInPlace(Descriptor old);
    [[nodiscard]] Result<void> createCopy();
    [[nodiscard]] Result<void> nameCopy();
    [[nodiscard]] Result<void> name();
    [[nodiscard]] Result<void> restore();

    QString path_;
    QByteArray target_; ///< The path once its links are followed.
    QByteArray name_;   ///< The target's, in its folder.
    Descriptor folder_;
    std::optional<Kept> kept_; ///< None for a file that is new.
    QFile written_;            ///< An unnamed new file, or the target itself when it is written in place.
    QByteArray fresh_;         ///< The name a new file has been given until it takes the target's.
    bool opened_ = false;
    bool inPlace_ = false;
    bool emptied_ = false;
    bool finished_ = false;
    bool named_ = false; ///< The new file has taken the target's name.
    // The old text, while the target itself is written.
    QFile backup_;
    Descriptor backupFolder_;
    QByteArray backupFolderPath_;
    QByteArray backupName_; ///< Empty until it is whole, where it can be.
    bool backupKept_ = false;
    Noted noted_;
    UnderWay underWay_;
};

Replacement::~Replacement()
{
    if (!finished_)
        discardNew();
    // The record goes last: one whose copy is not there tells of a write that never began or was finished.
    if (!backupKept_) {
        if (!backupName_.isEmpty())
            unlinkat(backupFolder_.get(), backupName_.constData(), 0);
        underWay_.forget();
    }
}

void Replacement::discardNew()
{
    if (!inPlace_)
        written_.close();
    if (!fresh_.isEmpty())
        unlinkat(folder_.get(), fresh_.constData(), 0);
    fresh_.clear();
    noted_.scrap.reset();
}

Result<void> Replacement::prepare()
{
    const auto target = Resolved(QFile::encodeName(path_));
    if (!target)
        return Fail(target.error());
    target_ = *target;
    const auto [folder, name] = Split(target_);
    name_ = name;
    folder_ = OpenFolder(folder);
    if (!folder_.valid())
        return SystemFailure();
    struct stat old {};
    if (fstatat(folder_.get(), name_.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? createUnnamed(0666) : SystemFailure();
    if (!S_ISREG(old.st_mode))
        return Fail(NotRegular);
    if (auto writable = CheckWritable(target_, old); !writable)
        return writable;
    // Opened to read as well, for a copy of its text if it is written in place.
    Descriptor file(openat(folder_.get(), name_.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!file.valid() && errno == EACCES)
        file.reset(openat(folder_.get(), name_.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.valid())
        return SystemFailure();
    auto kept = KeptOf(file.get());
    if (!kept)
        return Fail(kept.error());
    kept_ = std::move(*kept);
    // Another name of the file would keep the old text, and a new file that cannot take all that the old one
    // has would change it: either is written in place, and so is a file in a folder where nothing can be
    // made.
    if (old.st_nlink == 1 && createUnnamed(0600) && Give(written_.handle(), *kept_, Receiver::NewFile))
        return {};
    discardNew();
    return openInPlace(std::move(file));
}

/// A save is not refused for want of a record, in a data folder that cannot be written.
void Replacement::note()
{
    (void)underWay_.note(QFile::decodeName(target_), noted_);
}

void Replacement::noteScrap(const QByteArray& folder, const QByteArray& name, int file)
{
    noted_.scrap = Made{Joined(folder, name), IdentityOf(file).value_or(Identity{})};
    note();
}

Result<void> Replacement::createUnnamed(mode_t mode)
{
    auto created = CreateUnnamed(folder_.get(), name_, ".new", mode, [&](const QByteArray& name, int file) {
        noteScrap(Split(target_).first, name, file);
    });
    if (!created)
        return Fail(created.error());
    fresh_ = created->name;
    return OpenDescriptor(written_, std::move(created->file));
}

Result<void> Replacement::openInPlace(Descriptor old)
{
    inPlace_ = true;
    // One that cannot be read cannot be copied.
    if ((fcntl(old.get(), F_GETFL) & O_ACCMODE) != O_RDWR)
        return SystemFailure(EACCES);
    return OpenDescriptor(written_, std::move(old)).and_then([&] { return createCopy(); });
}

/// Beside the file, where the user looks first; else in the user's data folder.
Result<void> Replacement::createCopy()
{
    constexpr auto DataFolderName = "old texts";
    // Until it is whole, a copy that has a name is only a scrap.
    const auto noteIn = [&](const QByteArray& folder) {
        return [this, folder](const QByteArray& name, int file) { noteScrap(folder, name, file); };
    };
    const QByteArray beside = Split(target_).first;
    auto copy = CreateUnnamed(folder_.get(), name_, ".old", 0600, noteIn(beside));
    if (copy) {
        backupFolder_.reset(fcntl(folder_.get(), F_DUPFD_CLOEXEC, 0));
        backupFolderPath_ = beside;
    } else {
        auto data = DataFolder(DataFolderName);
        if (!data)
            return Fail(copy.error());
        const QByteArray dataPath = QFile::encodeName(UserDataDir() + DataFolderName);
        copy = CreateUnnamed(data->get(), name_, ".old", 0600, noteIn(dataPath));
        if (!copy)
            return Fail(copy.error());
        backupFolder_ = std::move(*data);
        backupFolderPath_ = dataPath;
    }
    backupName_ = copy->name;
    GiveReaders(copy->file.get(), *kept_);
    return OpenDescriptor(backup_, std::move(copy->file));
}

/// The record names the copy, by its identity, before the copy has that name, so that no stop leaves a copy
/// that nothing names, and a name that is taken is never taken for it. A save is not refused for want of a
/// record, in a data folder that cannot be written: the copy still stands.
Result<void> Replacement::nameCopy()
{
    const auto noteCopy = [&](const QByteArray& name) {
        noted_.oldText =
            Made{Joined(backupFolderPath_, name), IdentityOf(backup_.handle()).value_or(Identity{})};
        noted_.scrap.reset();
        note();
    };
    if (!backupName_.isEmpty()) {
        noteCopy(backupName_);
        return {};
    }
    return MakeFree(name_, ".old",
                    [&](const QByteArray& name) {
                        noteCopy(name);
                        return Link(backup_.handle(), backupFolder_.get(), name);
                    })
        .and_then([&](const QByteArray& name) {
            backupName_ = name;
            return SyncFolder(backupFolder_.get(), backup_.handle());
        });
}

Result<void> Replacement::begin()
{
    if (!inPlace_)
        return {};
    return CopyWhole(written_, backup_)
        .and_then([&](const QByteArray& digest) {
            noted_.oldDigest = digest;
            return Sync(backup_.handle());
        })
        .and_then([&] { return nameCopy(); })
        .and_then([&] {
            emptied_ = true;
            return Empty(written_);
        });
}

Result<void> Replacement::finish()
{
    // A file that holds its new text whole is not told of as cut short, also before that text is on the disk.
    const auto recorded = inPlace_ ? DigestOf(written_).map([&](const QByteArray& digest) {
        noted_.newDigest = digest;
        note();
    })
                                   : Result<void>{};
    const auto given = recorded.and_then([&] {
        return kept_ ? Give(written_.handle(), *kept_, inPlace_ ? Receiver::TheFileItself : Receiver::NewFile)
                     : Result<void>{};
    });
    return given.and_then([&] { return Sync(written_.handle()); })
        .and_then([&] { return inPlace_ ? Result<void>{} : name(); })
        .map([&] { finished_ = true; });
}

/// Where the name is taken, the new file is linked to a fresh name, which at once takes the target's: a stop
/// in between leaves the whole new text under that name beside the old file, until the record of it is next
/// read.
Result<void> Replacement::name()
{
    const int file = written_.handle();
    if (fresh_.isEmpty()) {
        if (!kept_ && Link(file, folder_.get(), name_)) {
            named_ = true;
            return SyncFolder(folder_.get(), file);
        }
        if (!kept_ && errno != EEXIST)
            return SystemFailure();
        // Named by its identity before it has the name, which may be taken.
        const auto fresh = MakeFree(name_, ".new", [&](const QByteArray& name) {
            noteScrap(Split(target_).first, name, file);
            return Link(file, folder_.get(), name);
        });
        if (!fresh)
            return Fail(fresh.error());
        fresh_ = *fresh;
    }
    if (renameat(folder_.get(), fresh_.constData(), folder_.get(), name_.constData()) != 0)
        return SystemFailure();
    named_ = true;
    fresh_.clear();
    // At once, since a file that someone else gives the fresh name from now on is not to be taken away.
    underWay_.forget();
    return SyncFolder(folder_.get(), file);
}

ReplaceFailure Replacement::undo(const Failure& failure)
{
    if (!opened_)
        return {failure.text, Left::Untouched, {}};
    if (named_)
        return {failure.text, Left::NewTextUnsure, {}};
    if (!emptied_ || restore())
        return {failure.text, Left::AsItWas, {}};
    backupKept_ = true;
    // The user is told where the old text is, and it stays there until the next start or open tells it again,
    // also where the file came to hold its new text whole.
    noted_.newDigest.clear();
    note();
    underWay_.keep();
    return {failure.text, Left::OldTextElsewhere, QFile::decodeName(Joined(backupFolderPath_, backupName_))};
}

Result<void> Replacement::restore()
{
    return Empty(written_)
        .and_then([&] { return CopyWhole(backup_, written_); })
        .and_then([&](const QByteArray&) { return Give(written_.handle(), *kept_, Receiver::TheFileItself); })
        .and_then([&] { return Sync(written_.handle()); });
}

enum class Unread {
    UnderWay, ///< Its writer is still at work.
    /// Stopped before it held a whole text, or written by an earlier version that named files only by their
    /// names: nothing that it names can be told to be what the save made.
    Unfit,
};

/// What a stopped save's record tells.
struct Record {
    QString file;
    Noted noted;
};

std::optional<Made> MadeOf(const QByteArray& path, const QByteArray& identity)
{
    const auto known = Identity::fromText(identity);
    if (path.isEmpty() || !known)
        return std::nullopt;
    return Made{path, *known};
}

tl::expected<Record, Unread> ReadRecord(int record)
{
    if (flock(record, LOCK_EX | LOCK_NB) != 0)
        return tl::unexpected(Unread::UnderWay);
    QFile file;
    if (!file.open(record, QIODevice::ReadOnly))
        return tl::unexpected(Unread::Unfit);
    const QByteArrayList fields = file.readAll().split('\0');
    // Each field ends in a null.
    if (fields.size() != 8 || !fields.back().isEmpty())
        return tl::unexpected(Unread::Unfit);
    return Record{QFile::decodeName(fields[0]),
                  {MadeOf(fields[1], fields[2]), fields[3], fields[4], MadeOf(fields[5], fields[6])}};
}

/// Whether the name still leads to the file that the save made.
bool IsStill(const Made& made)
{
    return IdentityOf(AT_FDCWD, made.path.constData()) == made.identity;
}

QByteArray DigestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DigestOf(file).value_or(QByteArray());
}

/// Whether the file may hold part of a text: it holds neither its old text nor its new one whole.
bool MayBeCutShort(const Record& record)
{
    const QByteArray digest = DigestOf(record.file);
    return digest.isEmpty() || (digest != record.noted.oldDigest && digest != record.noted.newDigest);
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

tl::expected<void, ReplaceFailure> Replace(const QString& path, const WriteText& write)
{
    Replacement replacement(path);
    return replacement.open()
        .and_then([&] { return replacement.begin(); })
        .and_then([&] { return write(replacement.device()); })
        .and_then([&] { return replacement.finish(); })
        .map_error([&](const Failure& failure) { return replacement.undo(failure); });
}

QString WhatIsLeft(const ReplaceFailure& failure)
{
    switch (failure.left) {
    case Left::Untouched:
    case Left::AsItWas:
        break;
    case Left::OldTextElsewhere:
        return "The file could not be written, and may hold only part of the new text. Its old text is kept "
               "in " +
               failure.oldText;
    case Left::NewTextUnsure:
        return "The new text was written, but the disk may not keep it";
    }
    return "The file could not be written, and is as it was before";
}

Result<void> ReplaceFile(const QString& path, const WriteText& write)
{
    return Replace(path, write).map_error([](const ReplaceFailure& failure) {
        const bool asItWas = failure.left == Left::Untouched || failure.left == Left::AsItWas;
        return Failure{asItWas ? failure.reason : failure.reason + u'\r' + WhatIsLeft(failure)};
    });
}

Result<QString> ResolvedPath(const QString& path)
{
    return Resolved(QFile::encodeName(path)).map([](const QByteArray& path) {
        return QFile::decodeName(path);
    });
}

std::vector<CutShortWrite> TakeCutShortWrites(const QString& path)
{
    std::vector<CutShortWrite> cut;
    const QString folder = UserDataDir() + UnderWay::Folder;
    for (QDirIterator records(folder, QDir::Files | QDir::Hidden); records.hasNext();) {
        const QByteArray record = QFile::encodeName(records.next());
        Descriptor file(::open(record.constData(), O_RDONLY | O_CLOEXEC));
        if (!file.valid())
            continue;
        const auto read = ReadRecord(file.get());
        if (!read) {
            if (read.error() == Unread::Unfit)
                unlink(record.constData());
            continue;
        }
        const Noted& noted = read->noted;
        // The file holds a whole text while a scrap is beside it.
        if (noted.scrap && IsStill(*noted.scrap))
            unlink(noted.scrap->path.constData());
        const auto& copy = noted.oldText;
        if (!copy || !IsStill(*copy)) {
            // The copy goes only once the new text is whole, and one that was never made names nothing.
            unlink(record.constData());
        } else if (!MayBeCutShort(*read)) {
            unlink(copy->path.constData());
            unlink(record.constData());
        } else if (path.isEmpty() || IsSameFile(path, read->file)) {
            cut.push_back({read->file, QFile::decodeName(copy->path)});
            unlink(record.constData());
        }
    }
    return cut;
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
