#include "platform/files.h"

#include "support/script_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

TEST_F(FilesTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole)
{
    // The kills fall within the time of two saves, however fast the machine is.
    QElapsedTimer timer;
    timer.start();
    for (int number = 0; number < 4; ++number)
        PutFile(path, Version(number));
    std::uniform_int_distribution<qint64> moment(0, timer.nsecsElapsed() / 2000);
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
        ASSERT_TRUE(IsWholeVersion(after)) << "round " << round;
        changed += after != before;
    }
    // The saver never rests, so every kill falls within some save; but one that falls before the first save
    // has begun tells nothing. A loaded machine may finish a save before nearly every kill, which is as good.
    EXPECT_GT(changed, 10);
}

} // namespace
