#include "platform/files.h"
#include "support/desktop.h"
#include "support/played_script.h"

#include <gmock/gmock.h>

namespace {

constexpr auto OneLine = R"([Script Info]
ScriptType: v4.00
PlayResY: 480
PlayDepth: 16

[Events]
Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text
Dialogue: Marked=0,0:00:00.00,1:00:00.00,*Default,,0000,0000,0000,,Mind the step
)";

/// Starts playback with this key, and gives the place of the line once it is on screen.
QRect Play(const Desktop& desktop, const QString& key)
{
    desktop.press({key});
    desktop.waitForWindow("Begin playback");
    desktop.press({"Return"});
    desktop.waitForWindow("Marquill playback");
    desktop.press({"x"});
    QRect line;
    EXPECT_TRUE(WaitUntil([&] { return !(line = BoxOf(desktop.grab(), Yellow)).isNull(); }));
    return line;
}

TEST(Program, ALineDraggedOnAScaledScreenPlaysAgainWhereItWasDropped)
{
    Desktop desktop({1280, 960});
    ASSERT_TRUE(
        WriteFile(desktop.path("MARQUI32.INI"), "[MARQUILL 4]\r\nDirectdraw=-1\r\nPlayResY= 480\r\n"));
    ASSERT_TRUE(WriteFile(desktop.path("line.mql"), OneLine));
    desktop.start({desktop.path("line.mql")});

    const QRect line = Play(desktop, "F11");
    EXPECT_NEAR(line.center().x(), 640, 8);
    desktop.press({"p"});
    const auto moveTo = [&](QPoint point, const QString& then) {
        desktop.xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), then, "1"});
    };
    const QPoint by(-200, -300);
    ASSERT_TRUE(WaitUntil([&] { return BoxOf(desktop.grab(), White).height() == 960; }));
    moveTo(line.center(), "mousedown");
    moveTo(line.center() + by, "mouseup");
    desktop.press({"p", "Escape"});
    desktop.waitForWindow("Script changed");
    desktop.press({"Return"});
    desktop.waitForWindow("line.mql");

    EXPECT_EQ(Play(desktop, "F9"), line.translated(by));
}

} // namespace
