#include "platform/file_stamp.h"

#include "platform/files.h"
#include "support/script_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <functional>

TEST(FileStamp, TellsAFileThatWasWrittenOrReplacedSince)
{
    const std::vector<std::tuple<const char*, std::function<void(const QString& path)>, bool>> cases = {
        {"left alone", [](const QString&) {}, false},
        {"a line added",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("two\r\n");
         },
         true},
        {"touched a moment later, with the same bytes",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const QDateTime written = file.fileTime(QFileDevice::FileModificationTime);
             ASSERT_TRUE(file.setFileTime(written.addMSecs(1), QFileDevice::FileModificationTime));
         },
         false},
        {"the same bytes written over it in place",
         [](const QString& path) {
             const QByteArray bytes = BytesOf(path);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_EQ(file.write(bytes), bytes.size());
         },
         false},
        {"a copy of the same bytes renamed over it",
         [](const QString& path) {
             const QString other = PutFile(path + ".new", BytesOf(path));
             ASSERT_EQ(rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
         },
         false},
        {"another file of the same length and time put in its place",
         [](const QString& path) {
             const QString other = PutFile(path + ".new", "two\r\n");
             struct stat status {};
             ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
             const std::array times = {status.st_atim, status.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times.data(), 0), 0);
             ASSERT_TRUE(QFile::remove(path) && QFile::rename(other, path));
         },
         true},
        {"written over in place with as many bytes, and its time put back",
         [](const QString& path) {
             struct stat status {};
             ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_EQ(file.write("six\r\n"), status.st_size);
             file.close();
             const std::array times = {status.st_atim, status.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times.data(), 0), 0);
         },
         true},
        {"its mode changed",
         [](const QString& path) { ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0); }, false},
        {"deleted", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false},
    };
    for (const auto& [what, change, changed] : cases) {
        SCOPED_TRACE(what);
        const QTemporaryDir folder;
        const QString path = PutFile(folder.filePath("show.mql"), "one\r\n");
        const auto stamp = StampOf(path);
        ASSERT_TRUE(stamp);
        change(path);
        EXPECT_EQ(ChangedSince(path, stamp), changed);
    }
}

TEST(FileStamp, WithoutAStampNothingCountsAsChanged)
{
    const QTemporaryDir folder;
    const QString path = PutFile(folder.filePath("show.mql"), "one\r\n");
    EXPECT_FALSE(StampOf(folder.filePath("none.mql")));
    EXPECT_FALSE(ChangedSince(path, std::nullopt));
}

TEST(FileStamp, WhereTheFileCannotBeReadWhatTheSystemSaysOfItTells)
{
    const QTemporaryDir folder;
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(folder.path()).constData(), OrdinaryUser(), OrdinaryUser()), 0);
    }
    const auto unreadable = [&] {
        const QString path = PutFile(folder.filePath("show.mql"), "one\r\n");
        const QByteArray native = QFile::encodeName(path);
        const auto opened = StampOf(path);
        bool held = chmod(native.constData(), 0200) == 0 && !ChangedSince(path, opened);
        // The program knows what it wrote, though it cannot read it back.
        held = held && WriteFile(path, "two\r\n");
        const auto saved = StampOf(path, "two\r\n");
        held = held && !ChangedSince(path, saved);
        held = held && chmod(native.constData(), 0644) == 0 && !ChangedSince(path, saved);
        QFile file(path);
        held = held && chmod(native.constData(), 0200) == 0 && file.open(QIODevice::Append) &&
               file.write("x") == 1;
        file.close();
        return held && ChangedSince(path, saved);
    };
    EXPECT_TRUE(AsOrdinaryUser(unreadable));
}
