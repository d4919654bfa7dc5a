#include "platform/files.h"
#include "support/desktop.h"
#include "support/sandbox.h"
#include "support/script_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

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

} // namespace
