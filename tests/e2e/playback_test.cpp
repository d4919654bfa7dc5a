#include "platform/files.h"
#include "support/desktop.h"
#include "support/played_script.h"
#include "support/script_files.h"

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

TEST(Program, LinesTimedLiveAreWrittenBackAndSaved)
{
    Desktop desktop;
    const QString script =
        PutFile(desktop.path("live.mql"),
                "[Script Info]\r\nTitle: Live\r\nOriginal Script: Us\r\nScriptType: v4.00\r\n[Events]\r\n"
                "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
                "Dialogue: Marked=0,0:00:10.00,0:00:12.00,*Default,,0000,0000,0000,,One\r\n"
                "Dialogue: Marked=0,0:00:12.50,0:00:13.50,*Default,,0000,0000,0000,,Two\r\n"
                "Dialogue: Marked=0,0:00:12.50,0:00:14.50,*Default,,0000,0000,0000,,Three\r\n");
    desktop.start({script});
    desktop.press({"F11"});
    desktop.waitForWindow("Begin playback");
    desktop.press({"Return"});
    desktop.waitForWindow("Marquill playback");

    // The first key starts the clock, and only once its readout moves do the keys time lines. Then, at a
    // user's pace: One starts and ends, Two is held back until Enter is let go, which brings Three along,
    // and Three ends a second later.
    const QImage waiting = desktop.grab();
    desktop.press({"x"});
    ASSERT_TRUE(WaitUntil([&] { return desktop.grab() != waiting; }));
    desktop.xdotool({"key", "space", "sleep", "0.3", "key", "Tab", "sleep", "0.3", "keydown", "Return",
                     "sleep", "0.3", "keyup", "Return", "sleep", "1", "key", "q"});
    desktop.press({"Escape"});
    desktop.waitForWindow("Script changed");
    desktop.press({"Return"});
    desktop.waitForWindow("live.mql");
    const QByteArray timed = BytesOf(script);
    desktop.press({"F2"});
    ASSERT_TRUE(WaitUntil([&] { return BytesOf(script) != timed; }));

    const auto times = DialogueTimes(script);
    ASSERT_EQ(times.size(), 3);
    const auto [one, two, three] = std::tuple(times[0], times[1], times[2]);
    EXPECT_THAT(one.first, testing::AllOf(testing::Gt(0), testing::Lt(one.second)));
    EXPECT_LT(one.second - one.first, 200) << "Tab ends One";
    EXPECT_GT(two.first, one.second);
    EXPECT_EQ(two.second - two.first, 100);
    EXPECT_EQ(three.first, two.first);
    EXPECT_THAT(three.second - three.first, testing::AllOf(testing::Ge(50), testing::Lt(200)))
        << "Q ends Three";
}

TEST(Program, ABoxOverThePlaybackWindowKeepsTheKeyboardWhenTheScreenBesideItIsClicked)
{
    Desktop desktop;
    ASSERT_TRUE(WriteFile(desktop.path("line.mql"), OneLine));
    desktop.start({desktop.path("line.mql")});
    const auto clickBeside = [&](const QString& box) {
        desktop.xdotool({"mousemove", "20", "20", "click", "1"});
        desktop.waitForWindow(box);
    };

    // The start prompt is cleared by Esc, as it says, or by Enter; the question at the end by Enter.
    for (const char* clearing : {"Escape", "Return"}) {
        desktop.press({"F11"});
        desktop.waitForWindow("Begin playback");
        clickBeside("Begin playback");
        desktop.press({clearing});
        desktop.waitForWindow("Marquill playback");
        const QImage waiting = desktop.grab();
        desktop.press({"x"});
        ASSERT_TRUE(WaitUntil([&] { return desktop.grab() != waiting; }));
        desktop.press({"space", "Escape"});
        desktop.waitForWindow("Script changed");
        clickBeside("Script changed");
        desktop.press({"Return"});
        desktop.waitForWindow("line.mql");
    }
}

} // namespace
