#include "support/script_files.h"

#include "core/base/time_text.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace {

/// Gives the limit that held before.
quint64 LimitFileSize(quint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const quint64 before = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
}

} // namespace

QString PutFile(const QString& path, const QByteArray& bytes)
{
    EXPECT_TRUE(WriteFile(path, bytes)) << path.toStdString();
    return path;
}

QByteArray BytesOf(const QString& path)
{
    return ReadFile(path).value_or("(unreadable)");
}

std::vector<std::pair<Hundredths, Hundredths>> DialogueTimes(const QString& path)
{
    std::vector<std::pair<Hundredths, Hundredths>> times;
    for (const QString& line : QString::fromUtf8(BytesOf(path)).split("\r\n"))
        if (line.startsWith("Dialogue: ")) {
            const QStringList fields = line.split(',');
            times.emplace_back(ParseTime(fields.value(1)), ParseTime(fields.value(2)));
        }
    return times;
}

QString WithLineEnds(const QString& text, const QStringList& ends)
{
    const QStringList lines = text.split("\r\n");
    QString mixed;
    for (qsizetype line = 0; line + 1 < lines.size(); ++line)
        mixed += lines[line] + ends[std::min(line, ends.size() - 1)];
    return mixed + lines.back();
}

QStringList Rows(const std::vector<EventRow>& events)
{
    QStringList rows;
    for (const EventRow& event : events)
        rows += QString::fromStdString(testing::PrintToString(event));
    return rows;
}

void PrintTo(const FileKind& kind, std::ostream* out)
{
    *out << "owner " << kind.owner << ", group " << kind.group << ", mode " << std::oct << kind.mode
         << std::dec << ", " << kind.links << " links, flags " << std::hex << kind.flags << std::dec;
    for (const auto& [name, value] : kind.attributes)
        *out << ", " << name.toStdString() << '=' << value.toHex().toStdString();
}

FileKind KindOf(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat file {};
    if (stat(native.constData(), &file) != 0)
        return {};
    FileKind kind{file.st_uid, file.st_gid, file.st_mode & 07777, file.st_nlink, {}};
    QByteArray names(qMax(listxattr(native.constData(), nullptr, 0), ssize_t{0}), 0);
    names.truncate(qMax(listxattr(native.constData(), names.data(), names.size()), ssize_t{0}));
    for (const QByteArray& name : names.split('\0'))
        if (!name.isEmpty()) {
            QByteArray value(qMax(getxattr(native.constData(), name.constData(), nullptr, 0), ssize_t{0}), 0);
            getxattr(native.constData(), name.constData(), value.data(), value.size());
            kind.attributes[name] = value;
        }
    constexpr int LetteredFlags = 0xff;
    if (const int file = open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); file >= 0) {
        if (ioctl(file, FS_IOC_GETFLAGS, &kind.flags) == 0)
            kind.flags &= LetteredFlags;
        close(file);
    }
    return kind;
}

FullDisk::FullDisk(quint64 room) : usualRoom_(LimitFileSize(room))
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    LimitFileSize(usualRoom_);
    std::signal(SIGXFSZ, SIG_DFL);
}

SmallDisk::SmallDisk()
{
    const QByteArray where = QFile::encodeName(folder_.path());
    mounted_ = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", where.constData(), "tmpfs", 0, Size) == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill() const
{
    QFile filler(path("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 0);
    while (filler.write(block) == block.size()) {
    }
}

void SmallDisk::empty() const
{
    ASSERT_TRUE(QFile::remove(path("filler")));
}

void SmallDisk::setReadOnly(bool readOnly) const
{
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    ASSERT_EQ(mount(nullptr, QFile::encodeName(folder_.path()).constData(), nullptr, flags, Size), 0);
}

PluggedDisk::PluggedDisk()
{
    const QString image = folder_.filePath("disk.img");
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(8 << 20) || !QDir(folder_.path()).mkdir("disk"))
        return;
    file.close();
    if (QProcess::execute("mkfs.ext4", {"-q", image}) != 0 || unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int backing = open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC);
    bool attached = control >= 0 && backing >= 0;
    // Gone as soon as it is neither mounted nor open, also where the test is stopped.
    loop_info64 info{};
    info.lo_flags = LO_FLAGS_AUTOCLEAR;
    for (int& device : devices_) {
        const int number = attached ? ioctl(control, LOOP_CTL_GET_FREE) : -1;
        device = number >= 0 ? open(("/dev/loop" + std::to_string(number)).c_str(), O_RDWR | O_CLOEXEC) : -1;
        attached = device >= 0 && ioctl(device, LOOP_SET_FD, backing) == 0 &&
                   ioctl(device, LOOP_SET_STATUS64, &info) == 0;
    }
    for (const int opened : {control, backing})
        if (opened >= 0)
            close(opened);
    if (attached && mount(0))
        plugged_ = 0;
}

PluggedDisk::~PluggedDisk()
{
    if (mounted())
        umount2(QFile::encodeName(path({})).constData(), MNT_DETACH);
    for (const int device : devices_)
        if (device >= 0)
            close(device);
}

bool PluggedDisk::mount(int device)
{
    const QByteArray loop = "/proc/self/fd/" + QByteArray::number(devices_.at(device));
    return ::mount(QFile::encodeName(QFileInfo(loop).symLinkTarget()).constData(),
                   QFile::encodeName(path({})).constData(), "ext4", 0, nullptr) == 0;
}

void PluggedDisk::plugAnew()
{
    ASSERT_TRUE(mounted());
    ASSERT_EQ(umount2(QFile::encodeName(path({})).constData(), 0), 0);
    plugged_ = mount(1 - plugged_) ? 1 - plugged_ : -1;
    ASSERT_TRUE(mounted());
}

ClosedFolder::ClosedFolder(QString path) : path_(std::move(path))
{
    EXPECT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner));
    // Permissions do not hold back root, but an immutable folder does.
    if (geteuid() == 0)
        setImmutable(true);
}

ClosedFolder::~ClosedFolder()
{
    if (geteuid() == 0)
        setImmutable(false);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ClosedFolder::setImmutable(bool immutable) const
{
    const int folder = open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    EXPECT_TRUE(done) << "The file system cannot hold " << path_.toStdString() << " closed";
    if (folder >= 0)
        close(folder);
}

bool CanGiveFilesAway()
{
    return geteuid() == 0;
}

void CutShortInPlace(const QString& path, const QByteArray& part)
{
    const pid_t saver = fork();
    if (saver == 0) {
        (void)ReplaceFile(path, [&](QFileDevice& file) {
            (void)WriteAll(file, part);
            raise(SIGKILL);
            return Result<void>{};
        });
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_TRUE(saver > 0 && waitpid(saver, &status, 0) == saver && WIFSIGNALED(status));
}

uint OrdinaryUser()
{
    constexpr uid_t nobody = 65534;
    return geteuid() == 0 ? nobody : geteuid();
}

bool AsOrdinaryUser(const std::function<bool()>& check, const std::vector<gid_t>& groups)
{
    const pid_t child = fork();
    if (child == 0) {
        const uid_t user = OrdinaryUser();
        const bool became =
            geteuid() != 0 || (setgroups(groups.size(), groups.data()) == 0 &&
                               setresgid(user, user, user) == 0 && setresuid(user, user, user) == 0);
        _exit(became && check() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == EXIT_SUCCESS;
}
