#include "platform/files.h"
#include "support/desktop.h"
#include "support/printers.h"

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

} // namespace
