#include "support/desktop.h"
#include "support/script_files.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

TEST(Program, AScriptTypedAndSavedOpensAgainAsItWasLeft)
{
    Desktop desktop;
    desktop.start();
    const QString script = desktop.path("typed.mql");
    for (const auto& [name, text] : {std::pair{"Ann", "Hello there"}, {"Bob", "Hi, Ann"}}) {
        desktop.type(name);
        desktop.press({"Return"});
        desktop.type(text);
        desktop.press({"Return"});
    }

    desktop.press({"F2"});
    desktop.waitForWindow("Script credits");
    desktop.type("Us");
    desktop.press({"Return"});
    desktop.waitForWindow("Save As");
    desktop.type(desktop.path("typed"));
    desktop.press({"Return"});
    desktop.waitForWindow("typed.mql");
    EXPECT_THAT(
        BytesOf(script).toStdString(),
        testing::AllOf(HasSubstr("\r\nOriginal Script: Us\r\n"),
                       HasSubstr("\r\nDialogue: Marked=0,0:00:05.00,0:00:07.00,*Default,Ann,0000,0000,0000,,"
                                 "Hello there\r\nDialogue: Marked=0,0:00:08.00,0:00:10.00,*Default,Bob,"
                                 "0000,0000,0000,,Hi, Ann\r\n")));

    // Back to the first row, and on from its name to its text, where an opened script has the caret.
    desktop.press({"ctrl+t", "Return"});
    QImage typed;
    EXPECT_TRUE(WaitUntil([&] { return (typed = desktop.grab()) == desktop.grab(); }));
    desktop.press({"alt+f", "n"});
    desktop.waitForWindow("Untitled");
    desktop.press({"alt+f", "o"});
    desktop.waitForWindow("Open");
    desktop.type(script);
    desktop.press({"Return"});
    desktop.waitForWindow("typed.mql");
    // The caret blinks, so the screen is as it was at some moment within a blink.
    EXPECT_TRUE(WaitUntil([&] { return desktop.grab() == typed; }))
        << "The editor shows the reopened script otherwise than the typed one";
}

} // namespace
