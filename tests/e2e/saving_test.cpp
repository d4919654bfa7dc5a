#include "platform/files.h"
#include "support/desktop.h"
#include "support/sandbox.h"
#include "support/script_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

TEST(Program, ReportsASaveOntoAFullDiskOrAReadOnlyOneAndKeepsTheOldFiles)
{
    const SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "Only root may mount the small disk";
    const QString script = disk.path("tour.mql");
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), script));
    const QByteArray original = BytesOf(script);

    Desktop desktop;
    desktop.start({script});
    desktop.waitForWindow("tour.mql");
    desktop.press({"ctrl+a"});
    desktop.type("Kept");
    desktop.press({"Return"});
    const auto saveInVain = [&] {
        desktop.press({"F2"});
        desktop.waitForWindow("Cannot save");
        desktop.press({"Return"});
        desktop.waitForWindow("tour.mql");
        EXPECT_EQ(BytesOf(script), original);
    };

    disk.fill();
    saveInVain();
    disk.empty();
    disk.setReadOnly(true);
    saveInVain();

    disk.setReadOnly(false);
    desktop.press({"F2"});
    EXPECT_TRUE(WaitUntil([&] { return BytesOf(script).contains(",Kept\r\n"); }));

    // The settings are written at the exit.
    const ClosedFolder closed(desktop.path(""));
    desktop.press({"alt+F4"});
    desktop.waitForWindow("Cannot save settings");
    desktop.press({"Return"});
    EXPECT_EQ(desktop.waitForExit(), 0);
    EXPECT_FALSE(QFile::exists(desktop.path("MARQUI32.INI")));
}

TEST(Program, SavesAScriptWithItsOwnerModeNamesAndAttributesAndLeavesOneThatMayNotBeWritten)
{
    const QTemporaryDir folder;
    const QString script = folder.filePath("tour.mql");
    const QString otherName = folder.filePath("shared.mql");
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), script));
    const QByteArray native = QFile::encodeName(script);
    ASSERT_EQ(link(native.constData(), QFile::encodeName(otherName).constData()), 0);
    ASSERT_EQ(chmod(native.constData(), 0640), 0);
    if (CanGiveFilesAway()) {
        ASSERT_EQ(chown(native.constData(), OrdinaryUser(), OrdinaryUser()), 0);
    }
    // A file system without attributes keeps none, and then there is nothing to lose.
    (void)setxattr(native.constData(), "user.note", "kept", 4, 0);
    const FileKind before = KindOf(script);

    Desktop desktop;
    desktop.start({script});
    desktop.waitForWindow("tour.mql");
    const auto edit = [&](const QString& text) {
        desktop.press({"ctrl+a"});
        desktop.type(text);
        desktop.press({"Return", "F2"});
    };
    edit("Kept");
    ASSERT_TRUE(WaitUntil([&] { return BytesOf(otherName).contains(",Kept\r\n"); }));
    EXPECT_EQ(BytesOf(script), BytesOf(otherName));
    EXPECT_EQ(KindOf(script), before);

    ASSERT_EQ(chmod(native.constData(), 0444), 0);
    const QByteArray saved = BytesOf(script);
    edit("Refused");
    desktop.waitForWindow("Cannot save");
    desktop.press({"Return"});
    desktop.waitForWindow("tour.mql");
    EXPECT_EQ(BytesOf(script), saved);
}

TEST(Program, SaysAtTheNextStartThatASaveIntoTheFileItselfWasCutShort)
{
    const QTemporaryDir folder;
    const QString script = folder.filePath("tour.mql");
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), script));
    ASSERT_EQ(link(QFile::encodeName(script).constData(),
                   QFile::encodeName(folder.filePath("shared.mql")).constData()),
              0);
    const QByteArray original = BytesOf(script);
    Desktop desktop;
    {
        // Saved by the program of this desktop's user.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(desktop.home()));
        CutShortInPlace(script, "[Script Info]\r\n");
        qputenv("HOME", home);
    }
    desktop.launch();
    desktop.waitForWindow("Save cut short");
    desktop.press({"Return"});
    desktop.waitForWindow("Marquill - Untitled");
    desktop.press({"alt+F4"});
    EXPECT_EQ(desktop.waitForExit(), 0);

    // Told once: the next start goes straight on to the window, once the splash has gone.
    desktop.start();
    desktop.press({"alt+F4"});
    EXPECT_EQ(desktop.waitForExit(), 0);
    EXPECT_EQ(BytesOf(script + ".old"), original);
}

} // namespace
