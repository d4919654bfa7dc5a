#include "platform/files.h"

#include "platform/app_folders.h"
#include "platform/file_lookup.h"

#include "support/script_files.h"
#include "support/system_calls.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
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
    const std::vector<std::tuple<const char*, QString, std::function<Result<void>()>>> failures = {
        {"a full disk", std::strerror(EFBIG),
         [&] {
             const FullDisk full(100);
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

/// Lets the program take connections on the low ports, in the form that the system keeps it.
QByteArray Capability()
{
    constexpr quint32 Revision2Effective = 0x02000001;
    constexpr quint32 BindService = 1U << 10;
    QByteArray bytes;
    for (const quint32 word : {Revision2Effective, BindService, 0U, 0U, 0U}) {
        const quint32 stored = qToLittleEndian(word);
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return bytes;
}

bool SetFlags(const QString& path, int flags)
{
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int now = 0;
    const bool set = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &now) == 0 &&
                     (now |= flags, ioctl(file, FS_IOC_SETFLAGS, &now) == 0);
    if (file >= 0)
        close(file);
    return set;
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
        bool byAnOrdinaryUserOfTheTeam = false;
        /// What any write by the user takes from the file, and the user may not give back.
        std::function<void(FileKind&)> writingTakes = [](FileKind&) {};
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
        {"a team's set-group file that is not the saver's, with a capability", true,
         [](const QString& folder, const QString& path) {
             ChangeOwner(folder, 0, Team, 0775);
             ChangeOwner(path, 0, Team, 02775);
             return SetAttribute(path, "security.capability", Capability());
         },
         "show.mql", true,
         [](FileKind& kind) {
             kind.mode &= ~S_ISGID;
             kind.attributes.erase("security.capability");
         }},
        {"a folder that its owner may write but not read", true,
         [](const QString& folder, const QString& path) {
             ChangeOwner(path, OrdinaryUser(), OrdinaryUser(), 0644);
             ChangeOwner(folder, OrdinaryUser(), OrdinaryUser(), 0300);
             return true;
         },
         "show.mql", true},
        {"a file of two names in a folder that its owner may write but not read", true,
         [](const QString& folder, const QString& path) {
             ChangeOwner(path, OrdinaryUser(), OrdinaryUser(), 0644);
             ChangeOwner(folder, OrdinaryUser(), OrdinaryUser(), 0300);
             return link(QFile::encodeName(path).constData(),
                         QFile::encodeName(folder + "/other.mql").constData()) == 0;
         },
         "show.mql", true},
        {"a user attribute", false,
         [](const QString&, const QString& path) { return SetAttribute(path, "user.note", "kept"); }},
        {"an access list", false,
         [](const QString&, const QString& path) {
             return SetAttribute(path, "system.posix_acl_access", AccessList());
         }},
        {"set-user and set-group bits", false,
         [](const QString&, const QString& path) {
             return chmod(QFile::encodeName(path).constData(), 06775) == 0;
         }},
        {"a capability", true,
         [](const QString&, const QString& path) {
             return SetAttribute(path, "security.capability", Capability());
         }},
        {"flags that its owner may set", false,
         [](const QString&, const QString& path) { return SetFlags(path, FS_NOATIME_FL | FS_NODUMP_FL); }},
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
        FileKind before = KindOf(path);
        const auto save = [&] { return WriteFile(folder.filePath(kind.saved), "new").has_value(); };
        ASSERT_TRUE(kind.byAnOrdinaryUserOfTheTeam ? AsOrdinaryUser(save, {Team}) : save()) << kind.situation;
        kind.writingTakes(before);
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

TEST_F(FilesTest, AWriteIntoTheFileItselfThatCannotPutTheOldTextBackSaysWhereItIs)
{
    const QByteArray old(1000, 'o');
    PutFile(path, old);
    ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(path + "2").constData()), 0);
    std::optional<FullDisk> full;
    const auto replaced = Replace(path, [&](QFileDevice& file) {
        full.emplace(100);
        return WriteAll(file, QByteArray(1000, 'n'));
    });
    full.reset();
    ASSERT_FALSE(replaced);
    EXPECT_EQ(replaced.error().left, Left::OldTextElsewhere);
    EXPECT_EQ(replaced.error().oldText, path + ".old");
    EXPECT_EQ(BytesOf(path + ".old"), old);
    EXPECT_TRUE(TakeCutShortWrites(PutFile(folder.filePath("unrelated.mql"), old)).empty());
    // Named by the file's other name.
    const std::vector<CutShortWrite> cut = TakeCutShortWrites(path + "2");
    ASSERT_EQ(cut.size(), 1U);
    EXPECT_EQ(cut.front().oldText, path + ".old");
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
        int namedBetween = 0;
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
            SCOPED_TRACE(testing::Message() << (twoNames ? "two names" : "one name") << ", round " << round);
            const QByteArray after = BytesOf(path);
            // Between the two steps that give a new file its name, it has a name of its own, until the next
            // start or open takes it away.
            const QString named = path + ".new";
            if (QFileInfo::exists(named)) {
                EXPECT_TRUE(IsWholeVersion(BytesOf(named)));
                ++namedBetween;
            }
            // A copy of the old text is never left without a word, and one that is told of is whole.
            const std::vector<CutShortWrite> cut = TakeCutShortWrites(path);
            ASSERT_EQ(QFileInfo::exists(backup), !cut.empty());
            if (!cut.empty()) {
                EXPECT_EQ(cut.front().oldText, backup);
                ASSERT_TRUE(IsWholeVersion(BytesOf(backup)));
            }
            ASSERT_TRUE(IsWholeVersion(after) || !cut.empty());
            const QStringList beside = entries().filter(QRegularExpression(R"(^show\.mql\.old$)"));
            ASSERT_EQ(entries().size() - beside.size(), twoNames ? 2 : 1)
                << entries().join(", ").toStdString();
            const QByteArray kept = IsWholeVersion(after) ? after : BytesOf(backup);
            changed += kept != before;
            // As the user would, when a text beside the file is all that is whole.
            PutFile(path, kept);
            QFile::remove(backup);
        }
        // The saver never rests, so every kill falls within some save; but one that falls before the first
        // save has begun tells nothing. A loaded machine may finish a save before nearly every kill, which is
        // as good.
        EXPECT_GT(changed, 10) << (twoNames ? "two names" : "one name");
        if (!twoNames)
            std::cout << namedBetween << " of 200 kills fell between the two steps that name a new file\n";
        for (const QString& name : entries())
            QFile::remove(folder.filePath(name));
    }
}

/// What one save, stopped at one of its system calls, leaves.
struct StoppedSave {
    bool finished = false;
    /// Calls that the save made after it cut the file and before it next wrote its record.
    bool betweenCutAndRecord = false;
};

/// A save of `bytes` over the file, stopped at its call `stopAt` (counting from 1), where the file system is
/// to make no file without a name or not.
StoppedSave SaveStoppedAt(const QString& path, const QByteArray& bytes, int stopAt, bool unnamedFiles)
{
    StoppedSave save;
    bool cut = false;
    int calls = 0;
    save.finished = RunTraced([&] { _exit(WriteFile(path, bytes) ? EXIT_SUCCESS : EXIT_FAILURE); },
                              [&](const SystemCall& call) {
                                  if (++calls == stopAt)
                                      return AtCall{AtCall::Kill};
                                  if (call.number == SYS_ftruncate && call.arguments[1] == 0)
                                      cut = true;
                                  if (call.number == SYS_pwrite64)
                                      cut = false;
                                  save.betweenCutAndRecord = cut;
                                  if (!unnamedFiles && call.number == SYS_openat &&
                                      (call.arguments[2] & O_TMPFILE) == O_TMPFILE)
                                      return AtCall{AtCall::Fail, EOPNOTSUPP};
                                  return AtCall{};
                              }) == EXIT_SUCCESS;
    return save;
}

/// Saves over show.mql in the folder, stopped at each of their system calls in turn, each followed by the
/// next start's look at the records once `beforeNextStart` has run: the records tell only what is true.
void ExpectStoppedSavesToldTruly(const QString& folderPath, const std::function<void()>& beforeNextStart)
{
    const QDir folder(folderPath);
    const QString path = folder.filePath("show.mql");
    const auto entries = [&] {
        QStringList all = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        all.removeAll("lost+found");
        return all;
    };
    const QByteArray old(3000, 'o');
    const QByteArray fresh(5000, 'n');
    const QString records = UserDataDir() + "unfinished saves";
    const std::map<QString, QByteArray> usersOwn = {{"show.mql.new", "My own newer draft"},
                                                    {"show.mql.old", "Last year's version"}};
    // Written in place where the file has two names.
    for (const bool twoNames : {false, true})
        for (const bool unnamedFiles : {true, false})
            for (const bool withUsersOwn : {false, true}) {
                const QString situation = QString("%1, %2 unnamed files, %3 the user's own files beside it")
                                              .arg(twoNames ? "in place" : "by a new file")
                                              .arg(unnamedFiles ? "with" : "without")
                                              .arg(withUsersOwn ? "with" : "without");
                SCOPED_TRACE(situation.toStdString());
                int told = 0;
                for (int stopAt = 1;; ++stopAt) {
                    SCOPED_TRACE(stopAt);
                    for (const QString& entry : entries())
                        QFile::remove(folder.filePath(entry));
                    PutFile(path, old);
                    if (twoNames) {
                        ASSERT_EQ(link(QFile::encodeName(path).constData(),
                                       QFile::encodeName(path + "2").constData()),
                                  0);
                    }
                    if (withUsersOwn)
                        for (const auto& [name, bytes] : usersOwn)
                            PutFile(folder.filePath(name), bytes);
                    const StoppedSave save = SaveStoppedAt(path, fresh, stopAt, unnamedFiles);
                    beforeNextStart();
                    const std::vector<CutShortWrite> cut = TakeCutShortWrites(path);
                    const QByteArray now = BytesOf(path);
                    QStringList left = entries();
                    left.removeAll("show.mql");
                    left.removeAll("show.mql2");
                    if (withUsersOwn)
                        for (const auto& [name, bytes] : usersOwn) {
                            EXPECT_EQ(BytesOf(folder.filePath(name)), bytes) << name.toStdString();
                            left.removeAll(name);
                        }
                    EXPECT_TRUE(QDir(records).isEmpty());
                    if (!cut.empty()) {
                        ++told;
                        ASSERT_EQ(cut.size(), 1U);
                        EXPECT_EQ(BytesOf(cut.front().oldText), old);
                        left.removeAll(QFileInfo(cut.front().oldText).fileName());
                        EXPECT_TRUE(now != old);
                        EXPECT_TRUE(now != fresh || save.betweenCutAndRecord);
                    } else {
                        EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
                    }
                    // Without unnamed files, a file is named as it is made, before any record can name it.
                    for (const QString& made : left)
                        EXPECT_TRUE(!unnamedFiles && BytesOf(folder.filePath(made)).isEmpty())
                            << made.toStdString();
                    if (save.finished) {
                        EXPECT_EQ(now, fresh);
                        break;
                    }
                }
                EXPECT_EQ(told > 0, twoNames);
            }
}

TEST_F(FilesTest, ASaveStoppedAtAnyOfItsSystemCallsLeavesRecordsThatTellOnlyWhatIsTrue)
{
    ExpectStoppedSavesToldTruly(folder.path(), [] {});
}

TEST(StoppedSaveTest, TheRecordsOfASaveStoppedOnADiskThatComesBackAsAnotherDeviceTellAsMuch)
{
    PluggedDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "Only root may plug in a disk of its own";
    ExpectStoppedSavesToldTruly(disk.path({}), [&] { disk.plugAnew(); });
}

TEST_F(FilesTest, AFailureAfterTheNewTextTookItsNameSaysThatItWasWritten)
{
    for (const bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "a new file" : "over a file");
        QFile::remove(path);
        if (!isNew)
            PutFile(path, "old");
        // The folder is synced last, once the file has its name.
        bool renamed = false;
        const auto left = RunTraced(
            [&] {
                const auto replaced = Replace(path, [](QFileDevice& file) { return WriteAll(file, "new"); });
                _exit(!replaced && replaced.error().left == Left::NewTextUnsure &&
                              replaced.error().reason == std::strerror(EIO)
                          ? EXIT_SUCCESS
                          : EXIT_FAILURE);
            },
            [&](const SystemCall& call) {
                renamed = renamed || call.number == SYS_renameat || call.number == SYS_renameat2 ||
                          call.number == SYS_linkat;
                return renamed && call.number == SYS_fsync ? AtCall{AtCall::Fail, EIO} : AtCall{};
            });
        EXPECT_EQ(left, EXIT_SUCCESS);
        EXPECT_EQ(BytesOf(path), "new");
        EXPECT_THAT(entries(), testing::ElementsAre("show.mql"));
    }
    EXPECT_EQ(WhatIsLeft({"", Left::NewTextUnsure, {}}),
              "The new text was written, but the disk may not keep it");
}

TEST(Files, ALinkIsFollowedAsTheSystemFollowsIt)
{
    // home/subs leads to home/data/project/subs, and the links in it lead from there.
    const QTemporaryDir home;
    const QDir at(home.path());
    ASSERT_TRUE(at.mkpath("data/project/subs") && at.mkpath("data/project/team") && at.mkpath("team"));
    ASSERT_TRUE(QFile::link("data/project/subs", at.filePath("subs")));
    const QString named = PutFile(at.filePath("data/project/team/episode.mql"), "old");
    const QString unrelated = PutFile(at.filePath("team/episode.mql"), "unrelated");
    for (const char* link : {"current.mql", "next.mql"}) {
        const QByteArray leadsTo =
            link == QByteArray("current.mql") ? "../team/episode.mql" : "../team/next.mql";
        ASSERT_EQ(symlink(leadsTo.constData(), QFile::encodeName(at.filePath("subs/") + link).constData()),
                  0);
    }
    const std::vector<std::tuple<const char*, QString>> cases = {
        {"a link to a file", named},
        {"a link to a file that is not there yet", at.filePath("data/project/team/next.mql")},
    };
    for (const auto& [situation, file] : cases) {
        SCOPED_TRACE(situation);
        const QString path = at.filePath(file == named ? "subs/current.mql" : "subs/next.mql");
        EXPECT_EQ(ResolvedPath(path), QFileInfo(file).absoluteFilePath());
        ASSERT_TRUE(WriteFile(path, "new"));
        EXPECT_EQ(BytesOf(file), "new");
        EXPECT_TRUE(QFileInfo(path).isSymLink());
    }
    // A path given to the program is made full the same way: ".." goes up from where subs leads.
    EXPECT_EQ(FullPath(at.filePath("subs/../team/episode.mql")), QFileInfo(named).absoluteFilePath());
    EXPECT_EQ(FullPath(at.filePath("subs/./current.mql")), at.filePath("subs/current.mql"));
    EXPECT_EQ(BytesOf(unrelated), "unrelated");
    EXPECT_FALSE(QFileInfo::exists(at.filePath("team/next.mql")));
    EXPECT_THAT(QDir(at.filePath("data/project/team")).entryList(QDir::Files),
                testing::UnorderedElementsAre("episode.mql", "next.mql"));
}

TEST_F(FilesTest, EveryNameThatTheSystemAllowsIsSaved)
{
    const QString japanese = QString(82, QChar(0x5B57)) + ".mql";
    ASSERT_EQ(QFile::encodeName(japanese).size(), 250);
    for (const QString& name : {QString(246, u'a') + ".mql", japanese, QString(251, u'b') + ".mql"}) {
        // One of two names is written in place, with its old text beside it.
        for (const bool twoNames : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << name.size() << " characters, " << (twoNames ? "two names" : "one"));
            const QString file = PutFile(folder.filePath(name), "old");
            if (twoNames) {
                ASSERT_EQ(link(QFile::encodeName(file).constData(),
                               QFile::encodeName(folder.filePath("other.mql")).constData()),
                          0);
            }
            const QStringList before = entries();
            ASSERT_TRUE(WriteFile(file, "new"));
            EXPECT_EQ(BytesOf(file), "new");
            EXPECT_EQ(entries(), before);
            for (const QString& entry : entries())
                QFile::remove(folder.filePath(entry));
        }
    }
}

TEST(Files, AFileInAFolderWhereNothingCanBeMadeIsSavedInPlace)
{
    // Root passes over the mode of a folder, but not over an immutable one.
    const bool root = geteuid() == 0;
    const QTemporaryDir folder;
    const QTemporaryDir data;
    const QString path = PutFile(folder.filePath("show.mql"), "old");
    if (root) {
        ChangeOwner(data.path(), OrdinaryUser(), OrdinaryUser(), 0700);
        ChangeOwner(path, OrdinaryUser(), OrdinaryUser(), 0644);
        ChangeOwner(folder.path(), OrdinaryUser(), OrdinaryUser(), 0555);
    }
    const auto save = [&] {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const QString oldTexts = UserDataDir() + "old texts";
        return WriteFile(path, "new").has_value() && BytesOf(path) == "new" && QDir(oldTexts).isEmpty() &&
               TakeCutShortWrites().empty();
    };
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_TRUE(AsOrdinaryUser(save)) << "by the folder's mode";
    if (root) {
        PutFile(path, "old");
        const ClosedFolder closed(folder.path());
        EXPECT_TRUE(save()) << "in an immutable folder";
        qunsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("show.mql"));
}

TEST_F(FilesTest, WhileAFileIsWrittenInPlaceItsReadersMayReadTheCopyOfItsOldText)
{
    if (!CanGiveFilesAway())
        GTEST_SKIP() << "Only root may save another user's file";
    PutFile(path, "old");
    ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(path + "2").constData()), 0);
    ChangeOwner(path, OrdinaryUser(), OrdinaryUser(), 0640);
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther));
    const QString copy = path + ".old";
    ASSERT_TRUE(ReplaceFile(path, [&](QFileDevice& file) {
        EXPECT_EQ(KindOf(copy).owner, OrdinaryUser());
        EXPECT_EQ(KindOf(copy).mode, 0640U);
        EXPECT_TRUE(AsOrdinaryUser([&] { return BytesOf(copy) == "old"; }));
        // Under way, and so not cut short.
        EXPECT_TRUE(TakeCutShortWrites().empty());
        return WriteAll(file, "new");
    }));
    EXPECT_EQ(BytesOf(path), "new");
    EXPECT_FALSE(QFileInfo::exists(copy));
}

} // namespace
