#include "core/playback/joypad.h"
#include "platform/keys.h"
#include "support/played_script.h"
#include "support/scripted_joystick.h"

#include <gmock/gmock.h>

namespace {

class LiveTiming : public testing::Test, public PlayedScript {
protected:
    void playThreeLines() { play({Dialogue(100, 200), Dialogue(300, 400), Dialogue(500, 600)}); }

    /// As the system sends a key held this long: a press, repeats from half a second on, 25 a second, and
    /// one release.
    void hold(int key, Hundredths time)
    {
        constexpr Hundredths delay = 50;
        constexpr Hundredths interval = 4;
        run->Form_KeyDown(key);
        Hundredths held = 0;
        for (Hundredths repeat = delay; repeat < time; repeat += interval) {
            wait(repeat - held);
            held = repeat;
            run->Form_KeyDown(key, {}, true);
        }
        wait(time - held);
        run->Form_KeyUp(key);
    }

    /// As they are written back, such as "*100-200 300-400".
    [[nodiscard]] QString times()
    {
        saved(0);
        QStringList rows;
        for (const EventRow& row : script.events())
            rows += QString("%1%2-%3").arg(row.Marked ? "*" : "").arg(row.Start.value()).arg(row.End.value());
        return rows.join(u' ');
    }
};

} // namespace

TEST_F(LiveTiming, EachKeyActsOnTheCurrentLineOrTheOneBefore)
{
    settings.PlayPrevTF = true;
    for (const auto& [key, expected] : std::initializer_list<std::pair<int, const char*>>{
             {'M', "1-20 *30-40"},
             {'N', "*1-20 30-40"},
             {Vk::Home, "1-15 30-40"},
             {Vk::PageUp, "1-25 30-40"},
             {Vk::End, "1-20 25-35"},
             {Vk::PageDown, "1-20 35-45"},
             {Vk::Insert, "1-20 30-35"},
             {Vk::Delete, "1-20 30-45"},
             {Vk::Left, "1-20 25-40"},
             {Vk::Right, "1-20 35-40"},
             {Vk::Tab, "1-7 30-40"},
         }) {
        play({Dialogue(1, 20), Dialogue(30, 40)});
        wait(7);
        press({key});
        EXPECT_TRUE(run->PlaybackChanged());
        EXPECT_EQ(times(), expected) << "key " << key;
    }
}

TEST_F(LiveTiming, QEndsTheCurrentLineOnceItHasLastedLongEnough)
{
    playThreeLines();
    wait(149);
    press({'Q'});
    EXPECT_EQ(times(), "100-200 300-400 500-600");
    wait(1);
    press({'Q'});
    EXPECT_EQ(times(), "100-150 300-400 500-600");
}

TEST_F(LiveTiming, SpaceShowsTheLineWhileHeldAndStartsItWhenReleased)
{
    settings.SpaceTiming = true;
    playThreeLines();
    run->Form_KeyDown(Vk::Space);
    wait(450);
    EXPECT_FALSE(boxOf().isNull());
    run->Form_KeyUp(Vk::Space);
    press({'M'});
    EXPECT_EQ(times(), "450-550 300-400 *500-600");
}

TEST_F(LiveTiming, SpaceStartsTheLineThatThePreviewOrTheLastReleaseHasMadeCurrent)
{
    const struct {
        bool spaceUpSetsStart;
        bool preview;
        QString times;
    } cases[] = {
        {false, false, "154-254 600-700"},
        {false, true, "102-202 154-254"},
        {true, false, "110-210 160-260"},
        {true, true, "110-210 160-260"},
    };
    for (const auto& each : cases) {
        for (const bool directDraw : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << &each - cases << (directDraw ? " DirectDraw" : " picture boxes"));
            settings.SpaceTiming = each.spaceUpSetsStart;
            settings.PlayPrevTF = each.preview;
            settings.UseDirectDraw = directDraw;
            play({Dialogue(300, 400), Dialogue(600, 700)});
            Hundredths now = 0;
            for (const auto& [down, up] : {std::pair{102, 110}, {154, 160}}) {
                wait(down - now);
                run->Form_KeyDown(Vk::Space);
                wait(up - down);
                run->Form_KeyUp(Vk::Space);
                now = up;
            }
            EXPECT_EQ(times(), each.times);
        }
    }
}

TEST_F(LiveTiming, AHeldKeyActsOnTheLineItWasPressedOn)
{
    // Each case holds its key from `from` to `to`, while the preview moves on to the next line.
    const struct {
        int key;
        bool spaceUpSetsStart;
        Hundredths from;
        Hundredths to;
        QString times;
    } cases[] = {
        {Vk::Space, false, 100, 250, "246-346 600-700 900-1000"},
        {Vk::Space, true, 100, 250, "250-350 600-700 900-1000"},
        {Vk::Enter, false, 100, 250, "250-350 550-650 850-950"},
        {Vk::Tab, false, 550, 650, "300-648 600-700 900-1000"},
        {Vk::Left, false, 100, 250, "170-400 600-700 900-1000"},
    };
    settings.PlayPrevTF = true;
    for (const auto& each : cases) {
        for (const bool directDraw : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "key " << each.key << " up sets start " << each.spaceUpSetsStart
                         << (directDraw ? " DirectDraw" : " picture boxes"));
            settings.SpaceTiming = each.spaceUpSetsStart;
            settings.UseDirectDraw = directDraw;
            play({Dialogue(300, 400), Dialogue(600, 700), Dialogue(900, 1000)});
            wait(each.from);
            hold(each.key, each.to - each.from);
            EXPECT_EQ(times(), each.times);
        }
    }
}

TEST_F(LiveTiming, EnterHoldsEverythingBackAndShiftsTheRestAsOneUndoStep)
{
    playThreeLines();
    run->Form_KeyDown(Vk::Enter);
    wait(130);
    EXPECT_TRUE(boxOf().isNull());
    press({'P', Vk::Enter, 'P', Vk::Space});
    run->Form_KeyUp(Vk::Enter);
    wait(1);
    EXPECT_FALSE(boxOf().isNull());
    hold(Vk::Enter, 9);

    EXPECT_EQ(times(), "130-230 140-240 340-440");
    EXPECT_EQ(script.history().nextUndo()->Desc, "Edit Mode Play Changes");
    script.undo();
    EXPECT_THAT(Cells(script, Column::Start), testing::ElementsAre("0:00:01.00", "0:00:03.00", "0:00:05.00"));
}

TEST_F(LiveTiming, KeysBeyondEitherEndAreHarmlessAndWrittenTimesStayValid)
{
    play({Dialogue(2, LatestScriptTime)});
    press({Vk::Home, Vk::Tab, 'N', Vk::Left, Vk::Delete});
    EXPECT_EQ(times(), QString("0-%1").arg(LatestScriptTime));

    play({Dialogue(2, 9)});
    press({Vk::Enter, Vk::Enter, Vk::Space, 'M', 'Q', Vk::End, Vk::Right});
    EXPECT_EQ(times(), "0-7");
}

TEST_F(LiveTiming, AnEleventhLineLeavesAtItsEnd)
{
    std::vector<EventRow> events(OnScreenLimit, Dialogue(0, 20));
    events.push_back(Dialogue(50, 80));
    settings.PlayPrevTF = true;
    play(events);
    press({Vk::Space});
    wait(29);
    EXPECT_FALSE(boxOf().isNull());
    wait(1);
    EXPECT_TRUE(boxOf().isNull());
}

TEST_F(LiveTiming, TheKaraokeLeadIsNotWrittenBack)
{
    settings.KaraokeLead = 50;
    const EventRow song = WithEffect(Dialogue(100, 200, "{\\k50}la"), "Karaoke");
    play({song, song});
    press({Vk::PageDown});
    EXPECT_EQ(times(), "105-205 100-200");
}

TEST_F(LiveTiming, TheJoystickPressesAndReleasesItsKeys)
{
    playThreeLines();
    ScriptedJoystick joystick;
    const Joypad joypad(joystick, settings, *run);
    emit joystick.ButtonDown(0);
    wait(30);
    emit joystick.ButtonUp(0);
    wait(30);
    emit joystick.ButtonDown(2);
    emit joystick.ButtonDown(9);
    emit joystick.Move(StickDirection::Left);
    emit joystick.Move(StickDirection::Up);
    EXPECT_EQ(times(), "30-130 *305-405 500-600");
}
