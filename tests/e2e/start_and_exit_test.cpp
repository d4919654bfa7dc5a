#include "platform/files.h"
#include "support/desktop.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <QFile>
#include <gmock/gmock.h>

namespace {

QByteArray ExitThroughTheMenu(Desktop& desktop)
{
    desktop.press({"alt+f", "x"});
    EXPECT_EQ(desktop.waitForExit(), 0);
    return ReadFile(desktop.path("MARQUI32.INI")).value_or("");
}

TEST(Program, StartsEndsAndKeepsItsSettings)
{
    Desktop desktop;
    desktop.start();
    EXPECT_EQ(desktop.activeTitle(), "Marquill - Untitled");
    const QByteArray first = ExitThroughTheMenu(desktop);
    EXPECT_TRUE(first.contains("[MARQUILL 4]"));

    desktop.start();
    EXPECT_EQ(ExitThroughTheMenu(desktop), first);
}

TEST(Program, OpensTheScriptItIsGivenAndAsksBeforeDroppingChanges)
{
    Desktop desktop;
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), desktop.path("My Tour.mql")));
    desktop.start({desktop.path("My Tour.mql")});
    desktop.waitForWindow("my tour.mql");

    desktop.press({"ctrl+a", "alt+F4"});
    desktop.waitForWindow("Script changed");
    desktop.press({"Escape"});
    desktop.waitForWindow("my tour.mql");
    EXPECT_FALSE(QFile::exists(desktop.path("MARQUI32.INI")));

    desktop.press({"alt+F4"});
    desktop.waitForWindow("Script changed");
    desktop.press({"alt+n"});
    EXPECT_EQ(desktop.waitForExit(), 0);
}

} // namespace
