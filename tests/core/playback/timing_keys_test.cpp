#include "core/playback/joypad.h"
#include "platform/keys.h"
#include "support/played_script.h"
#include "support/scripted_joystick.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// How the system repeats a held key.
struct Repeating {
    milliseconds delay{500};
    int perSecond = 25;
};

class LiveTiming : public testing::Test, public PlayedScript {
protected:
    void playThreeLines() { play({Dialogue(100, 200), Dialogue(300, 400), Dialogue(500, 600)}); }

    /// As the system sends a key held this long: a press, repeats, and one release.
    void hold(int key, Hundredths time, Repeating repeating = {})
    {
        const milliseconds interval(1000 / repeating.perSecond);
        run->Form_KeyDown(key);
        milliseconds held{};
        for (milliseconds repeat = repeating.delay; repeat < time * 10ms; repeat += interval) {
            elapse(held, repeat);
            run->Form_KeyDown(key, {}, true);
        }
        elapse(held, time * 10ms);
        run->Form_KeyUp(key);
    }

    /// Moves the clock on from `from` to `to`, with a tick at each hundredth that it passes.
    void elapse(milliseconds& from, milliseconds to)
    {
        for (; from < to; ++from) {
            clock->advance(1ms);
            if ((from + 1ms) % 10ms == 0ms)
                run->Timer1_Timer();
        }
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

TEST_F(LiveTiming, TheKeyThatStartsTheClockTimesNothingWhileItIsHeld)
{
    settings.PlayPrevTF = true;
    for (const auto& [key, spaceUpSetsStart] : {std::pair{Vk::Enter, false},
                                                {Vk::Space, false},
                                                {Vk::Space, true},
                                                {Vk::Right, false},
                                                {'M', false}}) {
        for (const Repeating repeating : {Repeating{250ms, 30}, Repeating{250ms, 80}, Repeating{}}) {
            for (const Hundredths held : {35, 80}) {
                for (const bool directDraw : {true, false}) {
                    SCOPED_TRACE(testing::Message()
                                 << "key " << key << " up sets start " << spaceUpSetsStart << ", "
                                 << repeating.perSecond << " a second, held " << held
                                 << (directDraw ? " DirectDraw" : " picture boxes"));
                    settings.SpaceTiming = spaceUpSetsStart;
                    settings.UseDirectDraw = directDraw;
                    Load(script, {Dialogue(100, 200), Dialogue(300, 400), Dialogue(500, 600)});
                    prepare(PlayMode::Edit);
                    run->begin();
                    hold(key, held, repeating);
                    EXPECT_EQ(run->state(), PlayState::Running);
                    EXPECT_FALSE(run->PlaybackChanged());
                    EXPECT_EQ(times(), "100-200 300-400 500-600");

                    // Pressed again, it times.
                    press({key});
                    EXPECT_TRUE(run->PlaybackChanged());
                }
            }
        }
    }
}

TEST_F(LiveTiming, AKeyHeldFromTheStartPromptTimesNothingOnceTheClockRuns)
{
    Load(script, {Dialogue(100, 200), Dialogue(300, 400)});
    prepare(PlayMode::Edit);
    run->begin();
    run->Form_KeyDown(Vk::Enter, {}, true);
    EXPECT_EQ(run->state(), PlayState::Waiting);
    press({Vk::Space});
    for (int repeat = 0; repeat < 20; ++repeat) {
        wait(4);
        run->Form_KeyDown(Vk::Enter, {}, true);
    }
    run->Form_KeyUp(Vk::Enter);
    EXPECT_FALSE(run->PlaybackChanged());
    EXPECT_EQ(times(), "100-200 300-400");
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
