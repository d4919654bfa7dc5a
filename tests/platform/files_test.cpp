#include "platform/files.h"

#include "support/script_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

namespace {

struct FilesTest : testing::Test {
    [[nodiscard]] QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("show.mql");
};

/// Each is one letter over and over, so that a file torn between two of them shows.
QByteArray Version(int number)
{
    return {1 << 20, static_cast<char>('a' + number % 26)};
}

bool IsWholeVersion(const QByteArray& bytes)
{
    return bytes.size() == Version(0).size() && bytes.count(bytes.front()) == bytes.size();
}

TEST_F(FilesTest, AWriteThatFailsSaysWhyAndLeavesTheOldFileAndNoScraps)
{
    const QByteArray bytes(1000, 'x');
    // Permissions do not hold back root, but an immutable folder does.
    const int closedError = geteuid() == 0 ? EPERM : EACCES;
    const std::vector<std::tuple<const char*, QString, std::function<Result<void>()>>> failures = {
        {"a full disk", std::strerror(EFBIG),
         [&] {
             const FullDisk full(100);
             return WriteFile(path, bytes);
         }},
        {"a folder that may not be written to", std::strerror(closedError),
         [&] {
             const ClosedFolder closed(folder.path());
             return WriteFile(path, bytes);
         }},
        {"a missing folder", std::strerror(ENOENT),
         [&] { return WriteFile(folder.filePath("none/show.mql"), bytes); }},
        {"a folder in the file's place", "Not a regular file",
         [&] { return WriteFile(folder.path(), bytes); }},
    };
    PutFile(path, "old");
    for (const auto& [situation, reason, write] : failures) {
        const auto written = write();
        ASSERT_FALSE(written) << situation;
        EXPECT_EQ(written.error().text, reason) << situation;
        EXPECT_EQ(BytesOf(path), "old") << situation;
        EXPECT_THAT(entries(), testing::ElementsAre("show.mql")) << situation;
    }
}

/// In the form that the system keeps it: the owner and the user nobody may read and write, the group may
/// read.
QByteArray AccessList()
{
    const std::array<std::tuple<quint16, quint16, quint32>, 5> entries = {
        {{0x01, 6, ~0U}, {0x02, 6, 65534}, {0x04, 4, ~0U}, {0x10, 6, ~0U}, {0x20, 0, ~0U}}};
    QByteArray bytes;
    const auto append = [&](auto value) {
        value = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(quint32{2});
    for (const auto& [tag, permissions, id] : entries) {
        append(tag);
        append(permissions);
        append(id);
    }
    return bytes;
}

bool SetAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return setxattr(QFile::encodeName(path).constData(), name, value.constData(), value.size(), 0) == 0;
}

void ChangeOwner(const QString& path, uid_t user, gid_t group, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(chown(native.constData(), user, group), 0);
    ASSERT_EQ(chmod(native.constData(), mode), 0);
}

/// A group of which the ordinary user is no member of his own.
constexpr gid_t Team = 50;

TEST(Files, ASaveKeepsWhatTheFileIsBesidesItsTextAndEachOfItsNames)
{
    struct Kind {
        const char* situation;
        bool needsRoot;
        /// Gives false where the file system cannot hold what it is to make.
        std::function<bool(const QString& folder, const QString& path)> make;
        QString saved = "show.mql";
        bool byOneOfTheTeam = false;
    };
    const std::vector<Kind> kinds = {
        {"a second hard link", false,
         [](const QString& folder, const QString& path) {
             return link(QFile::encodeName(path).constData(),
                         QFile::encodeName(folder + "/other.mql").constData()) == 0;
         }},
        {"another user's file that others may not read", true,
         [](const QString&, const QString& path) {
             ChangeOwner(path, OrdinaryUser(), OrdinaryUser(), 0640);
             return true;
         }},
        {"a team's file in a team's folder, saved by one of the team", true,
         [](const QString& folder, const QString& path) {
             ChangeOwner(folder, 0, Team, 0775);
             ChangeOwner(path, 0, Team, 0664);
             return true;
         },
         "show.mql", true},
        {"a user attribute", false,
         [](const QString&, const QString& path) { return SetAttribute(path, "user.note", "kept"); }},
        {"an access list", false,
         [](const QString&, const QString& path) {
             return SetAttribute(path, "system.posix_acl_access", AccessList());
         }},
        {"a symbolic link to it", false,
         [](const QString& folder, const QString& path) {
             return QFile::link(path, folder + "/pointer.mql");
         },
         "pointer.mql"},
    };
    for (const Kind& kind : kinds) {
        if (kind.needsRoot && !CanGiveFilesAway()) {
            std::cout << "Only root may make " << kind.situation << '\n';
            continue;
        }
        const QTemporaryDir folder;
        const QString path = PutFile(folder.filePath("show.mql"), "old");
        if (!kind.make(folder.path(), path)) {
            std::cout << "The file system cannot hold " << kind.situation << '\n';
            continue;
        }
        const QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::System);
        const FileKind before = KindOf(path);
        const auto save = [&] { return WriteFile(folder.filePath(kind.saved), "new").has_value(); };
        ASSERT_TRUE(kind.byOneOfTheTeam ? AsOrdinaryUser(save, {Team}) : save()) << kind.situation;
        EXPECT_EQ(KindOf(path), before) << kind.situation;
        for (const QString& name : names)
            EXPECT_EQ(BytesOf(folder.filePath(name)), "new") << kind.situation << ": " << name.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System), names) << kind.situation;
        EXPECT_TRUE(QFileInfo(folder.filePath(kind.saved)).isSymLink() == (kind.saved != "show.mql"));
    }
}

TEST_F(FilesTest, AFileThatNobodyMayWriteIsRefusedAlsoToRoot)
{
    PutFile(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const FileKind before = KindOf(path);
    EXPECT_FALSE(CanReplaceFile(path));
    EXPECT_EQ(WriteFile(path, "new").error().text, std::strerror(EACCES));
    EXPECT_EQ(BytesOf(path), "old");
    EXPECT_EQ(KindOf(path), before);
    EXPECT_THAT(entries(), testing::ElementsAre("show.mql"));
}

TEST_F(FilesTest, AWriteIntoTheFileItselfThatFailsPutsTheOldTextBack)
{
    const QString other = folder.filePath("other.mql");
    const QString usersOwn = PutFile(path + ".old", "the user's own");
    PutFile(path, "old");
    ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    {
        const FullDisk full(100);
        EXPECT_EQ(WriteFile(path, QByteArray(1000, 'x')).error().text, std::strerror(EFBIG));
    }
    EXPECT_EQ(BytesOf(path), "old");
    EXPECT_EQ(KindOf(other).links, 2);
    EXPECT_EQ(BytesOf(usersOwn), "the user's own");
    EXPECT_THAT(entries(), testing::ElementsAre("other.mql", "show.mql", "show.mql.old"));
}

TEST_F(FilesTest, APipeIsNeitherReadNorReplaced)
{
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(ReadFile(pipe).error().text, "Not a regular file");
    EXPECT_EQ(WriteFile(pipe, "x").error().text, "Not a regular file");
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

TEST(Files, AFullOrReadOnlyDiskIsNamed)
{
    const SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "Only root may mount the small disk";
    const QString path = PutFile(disk.path("show.mql"), "old");
    disk.fill();
    EXPECT_EQ(WriteFile(path, QByteArray(1000, 'x')).error().text, std::strerror(ENOSPC));
    disk.empty();
    disk.setReadOnly(true);
    for (const QString& target : {path, disk.path("new.mql")})
        EXPECT_EQ(WriteFile(target, "new").error().text, std::strerror(EROFS));
    disk.setReadOnly(false);
    EXPECT_EQ(BytesOf(path), "old");
}

TEST_F(FilesTest, ASaveKilledAtAnyMomentLeavesTheOldTextOrTheNewOneWhole)
{
    const QString backup = path + ".old";
    // A file of two names is written in place, with the old text beside it until the new one is whole.
    for (const bool twoNames : {false, true}) {
        PutFile(path, Version(0));
        if (twoNames) {
            ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(path + "2").constData()),
                      0);
        }
        // The kills fall within the time of two saves, however fast the machine is.
        QElapsedTimer timer;
        timer.start();
        for (int number = 1; number < 4; ++number)
            PutFile(path, Version(number));
        std::uniform_int_distribution<qint64> moment(0, timer.nsecsElapsed() / 1500);
        std::mt19937 random(7);
        int changed = 0;
        for (int round = 0; round < 200; ++round) {
            const QByteArray before = BytesOf(path);
            const pid_t saver = fork();
            ASSERT_GE(saver, 0);
            if (saver == 0) {
                for (int number = before.front() - 'a' + 1;; ++number)
                    (void)WriteFile(path, Version(number));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            kill(saver, SIGKILL);
            waitpid(saver, nullptr, 0);
            const QByteArray after = BytesOf(path);
            const QByteArray kept = IsWholeVersion(after) ? after : BytesOf(backup);
            ASSERT_TRUE(IsWholeVersion(kept)) << (twoNames ? "two names" : "one name") << ", round " << round;
            changed += kept != before;
            // As the user would, when a text beside the file is all that is whole.
            PutFile(path, kept);
            QFile::remove(backup);
        }
        // The saver never rests, so every kill falls within some save; but one that falls before the first
        // save has begun tells nothing. A loaded machine may finish a save before nearly every kill, which is
        // as good.
        EXPECT_GT(changed, 10) << (twoNames ? "two names" : "one name");
        for (const QString& name : entries())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace
