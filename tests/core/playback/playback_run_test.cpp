#include "platform/keys.h"
#include "support/played_script.h"
#include "support/wavs.h"

#include <QRandomGenerator>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Playback : public testing::Test, public PlayedScript {
protected:
    [[nodiscard]] bool blank() const { return boxOf().isNull(); }

    [[nodiscard]] QStringList endMessages() const
    {
        QStringList texts;
        for (const Failure& message : run->endMessages())
            texts += message.text;
        return texts;
    }

    void soundTheCue()
    {
        clock->advance(3s);
        sound.hear(0);
        sound.hear(MaxLevel);
    }
};

EventRow Command(Hundredths time, const QString& text)
{
    return Event(EventType::Command, time, time + 1, text);
}

} // namespace

TEST_F(Playback, ALineIsOnScreenFromItsStartUntilItsEndInBothOutputs)
{
    for (const bool directDraw : {true, false}) {
        settings.UseDirectDraw = directDraw;
        play({Dialogue(10, 20)});
        wait(9);
        EXPECT_TRUE(blank());
        wait(1);
        EXPECT_NEAR(boxOf().center().x(), 320, 4);
        wait(9);
        EXPECT_FALSE(blank());
        wait(1);
        EXPECT_TRUE(blank());
        EXPECT_EQ(run->state(), PlayState::Running);
    }
}

TEST_F(Playback, TheFirstKeyOnlyStartsTheClockAndEscapeStopsOnlyWhileRunning)
{
    Load(script, {Dialogue(10, 20)});
    prepare(PlayMode::Play);
    EXPECT_FALSE(boxOf(White).isNull());
    press({Vk::Escape});
    EXPECT_EQ(run->state(), PlayState::SettingUp);

    run->begin();
    wait(50);
    EXPECT_TRUE(boxOf(White).isNull());
    press({Vk::Escape, 'P', Vk::Escape});
    EXPECT_EQ(run->state(), PlayState::Paused);
    EXPECT_TRUE(boxOf(White).isNull());
    wait(50);
    press({'P'});
    wait(10);
    EXPECT_FALSE(blank());
    press({Vk::Escape});
    EXPECT_EQ(run->state(), PlayState::Stopped);
    EXPECT_THAT(endMessages(), ElementsAre());
}

TEST_F(Playback, StartsAtTheChosenRowAndEndsOnTheLastOneShown)
{
    Load(script, {Dialogue(0, 900), Dialogue(500, 510), Dialogue(520, 530), Dialogue(800, 900)});
    prepare(PlayMode::Play, 1);
    EXPECT_EQ(run->lastRow(), 0);
    run->begin();
    press({'X'});
    wait(15);
    EXPECT_TRUE(blank());
    wait(5);
    EXPECT_EQ(run->lastRow(), 2);
}

TEST_F(Playback, ARowOfAHundredHoursOrMorePlaysFromItsStartToItsEnd)
{
    for (const Hundredths start : {100 * OneHour, 123 * OneHour + 4506, LatestScriptTime - 20}) {
        SCOPED_TRACE(start);
        Load(script, {Dialogue(0, 10), Dialogue(start, start + 20)});
        prepare(PlayMode::Play, 1);
        run->begin();
        press({'X'});
        wait(10);
        EXPECT_FALSE(blank());
        wait(15);
        EXPECT_TRUE(blank());
        EXPECT_EQ(run->lastRow(), 1);
    }
}

TEST_F(Playback, OffsetKeysMoveTheClockAndOnlySpeedKeysChangeTheScript)
{
    play({Dialogue(10, 20)}, PlayMode::Play);
    press({Vk::RightBracket, Vk::RightBracket}, Qt::ControlModifier);
    press({Vk::LeftBracket, Vk::LeftBracket}, Qt::ControlModifier | Qt::ShiftModifier);
    press({'M', Vk::PageDown});
    wait(1);
    EXPECT_TRUE(blank());
    wait(1);
    EXPECT_FALSE(blank());
    EXPECT_FALSE(run->PlaybackChanged());

    press({Vk::Period}, Qt::ControlModifier);
    press({Vk::Comma});
    EXPECT_TRUE(run->PlaybackChanged());
    saved(0);
    EXPECT_DOUBLE_EQ(script.header().ClockSpeed, 100.0009);
}

TEST_F(Playback, AScriptTimerOfZeroOrLessPlaysAndIsWrittenBackAtRealTime)
{
    // The last is saved as 0.0000.
    for (const double stored : {0.0, -5.0, 0.00004}) {
        SCOPED_TRACE(stored);
        script.replace({.header = {.ClockSpeed = stored},
                        .events = {Dialogue(100, 200), Dialogue(500, 510), Dialogue(530, 600)}});
        prepare(PlayMode::Edit, 1);
        run->begin();
        press({'X'});
        wait(5);
        EXPECT_FALSE(blank());
        wait(10);
        EXPECT_TRUE(blank());
        wait(15);
        EXPECT_FALSE(blank());
        press({Vk::Right});
        saved(0);
        EXPECT_EQ(script.header().ClockSpeed, 100);
    }
}

TEST_F(Playback, OneUndoTakesBackTheTimesAndTheSpeedThatARunWrote)
{
    play({Dialogue(10, 20), Dialogue(30, 40)});
    const std::vector<EventRow> before = script.events();
    wait(12);
    press({Vk::Period}, Qt::ControlModifier);
    press({Vk::Right});
    saved(0);
    const std::vector<EventRow> written = script.events();
    ASSERT_NE(written, before);
    ASSERT_DOUBLE_EQ(script.header().ClockSpeed, 100.001);

    script.undo();
    EXPECT_EQ(script.events(), before);
    EXPECT_EQ(script.header().ClockSpeed, 100);
    EXPECT_FALSE(script.history().nextUndo());
    script.redo();
    EXPECT_EQ(script.events(), written);
    EXPECT_DOUBLE_EQ(script.header().ClockSpeed, 100.001);
}

TEST_F(Playback, ALongScriptPlaysThroughButTooManyCuesAtOnceExhaustTheCache)
{
    std::vector<EventRow> events;
    for (int row = 0; row < 60; ++row)
        events.push_back(Dialogue(row, row + 1));
    events.insert(events.end(), RenderCache::LookAhead + 1, Command(70, ""));
    play(events);
    wait(69);
    EXPECT_EQ(run->lastRow(), 59);
    wait(1);
    EXPECT_THAT(endMessages(), ElementsAre("Subtitle cache exhausted. Playback terminated."));
}

TEST_F(Playback, APictureThatIsGoneWhenItIsNeededEndsTheRunWithAMessage)
{
    std::vector<EventRow> events(RenderCache::LookAhead, Command(50, ""));
    events.front() = Command(1, "");
    events.push_back(picture(60, 70, {8, 8}));
    play(events);
    QFile::remove(events.back().Text);
    wait(1);
    EXPECT_THAT(endMessages(), ElementsAre("Unexpected playback error detected, code 481"));
}

TEST_F(Playback, ALaterItemHidesAnEarlierOneUnlessItShowsThrough)
{
    style.PrimaryColour = White;
    for (const bool showThrough : {false, true}) {
        settings.ShowThrough = showThrough;
        play({picture(0, 9, {20, 20}), Dialogue(0, 9, "I          I")});
        EXPECT_EQ(blank(), !showThrough);
    }
}

TEST_F(Playback, CommandsGoToTheGenlockOrStartAProgramWithoutAShell)
{
    QFile support(devices.folders.shipped("MQL-MG2.EXE"));
    ASSERT_TRUE(support.open(QIODevice::WriteOnly));
    processes.outcome = Fail("No such program");
    play({Command(0, " multigen2:a/b "), Command(0, "lamp \"stage left\" ;rm"), Command(0, "")});

    ASSERT_EQ(processes.calls.size(), 2U);
    EXPECT_THAT(processes.calls[0].arguments, ElementsAre("20"));
    EXPECT_EQ(processes.calls[1], (ProgramCall{"lamp", {"stage left", ";rm"}}));
    EXPECT_EQ(run->state(), PlayState::Running);
}

TEST_F(Playback, APauseCommandPausesOnceEvenUnderABanner)
{
    settings.BeepOnPause = true;
    play({WithEffect(Dialogue(0, 99), "Banner;1"), Command(5, "mql:pause"), Command(5, "MQL:Pause")});
    wait(5);
    EXPECT_EQ(run->state(), PlayState::Paused);
    EXPECT_EQ(sound.played.size(), 1U);
}

TEST_F(Playback, AWaitCommandHoldsTheScriptUntilTheCueOrTheKey)
{
    const QString text = "MQL:Wait for audio trigger";
    play({Command(0, text), Dialogue(0, 5), Command(1, text), Command(2, text)}, PlayMode::Play);
    EXPECT_TRUE(blank());
    soundTheCue();
    EXPECT_FALSE(sound.listening());
    wait(1);
    EXPECT_FALSE(blank());
    EXPECT_EQ(run->state(), PlayState::Paused);

    press({'P'});
    EXPECT_FALSE(sound.listening());
    sound.meters.clear();
    wait(1);
    EXPECT_EQ(run->state(), PlayState::Running);
}

TEST_F(Playback, SoundSynchStartsOnTheCueAndEndsTheRunWithoutAnInput)
{
    settings.SynchMethod = Synch::Sound;
    Load(script, {Dialogue(0, 5)});
    prepare(PlayMode::Play);
    run->begin();
    soundTheCue();
    wait(1);
    EXPECT_FALSE(blank());

    sound.present = false;
    prepare(PlayMode::Play);
    run->begin();
    EXPECT_THAT(endMessages(), ElementsAre("Could not open mixer", "Audio trigger timed out"));
}

TEST_F(Playback, ASoundPausesWithTheRunAndOneThatIsMissingIsPassedOver)
{
    const QString path = WriteWav(folder.filePath("bell.wav"), Tone(1000));
    play({Event(EventType::Sound, 0, 1, path), Event(EventType::Sound, 0, 1, "missing.wav")});
    sound.advance(400ms);
    press({'P'});
    EXPECT_FALSE(sound.playing());
    press({'P'});
    sound.advance(2s);
    ASSERT_EQ(sound.played.size(), 2U);
    EXPECT_EQ(sound.played[1].samples.size(), 600U);

    press({'P', 'P'});
    EXPECT_EQ(sound.played.size(), 2U);
}

TEST_F(Playback, EachLinePlaysItsSectionOfTheTimingWav)
{
    sections = TimingWav{*ReadWavHeader(WriteWav(folder.filePath("a.wav"), Tone(2000), {.rate = 11025})), 10};
    play({Dialogue(11, 19)});
    wait(11);
    sound.advance(1s);
    ASSERT_EQ(sound.played.size(), 1U);
    EXPECT_EQ(sound.played[0].samples.size(), 992U - 110U);
}

TEST_F(Playback, AMovieIsShownInItsPlaceUntilItsEnd)
{
    settings.UseDirectDraw = false;
    play({Event(EventType::Movie, 0, 10, "film.avi")}, PlayMode::Play);
    emit movie->frameReady(FilledSurface({100, 50}, ToQColor(Yellow)));
    wait(1);
    EXPECT_EQ(boxOf(), QRect(270, 430 - style.MarginV, 100, 50));
    press({'P'});
    EXPECT_TRUE(movie->paused);
    press({'P'});
    wait(9);
    EXPECT_TRUE(blank());
    EXPECT_EQ(movie->playing, "film.avi");
    run->stop();
    EXPECT_EQ(movie->playing, "");
}

TEST_F(Playback, TwinClocksTakeTurnsAndNoReadoutIsShownInPlainPlay)
{
    settings.ClockTF = settings.TwinClocks = true;
    play({Dialogue(900, 999)});
    std::vector<int> rows;
    QObject::connect(run.get(), &PlaybackRun::frameChanged,
                     [&](const QRegion& area) { rows.push_back(area.boundingRect().top()); });
    wait(12);
    const int first = settings.ClockOverlay.Y;
    EXPECT_THAT(rows, ElementsAre(testing::Gt(first), first, testing::Gt(first), first));

    play({Dialogue(900, 999)}, PlayMode::Play);
    wait(12);
    EXPECT_TRUE(boxOf(White).isNull());
}

TEST_F(Playback, NoJumbleOfKeysAndClicksLeavesARowInvalid)
{
    settings.ClockTF = settings.EventClockTF = settings.PlayPrevTF = settings.SpeedTF = true;
    const std::vector<int> keys = {'P',     'P',      'L',       'R',    'B',       'A',       'C',
                                   'V',     'G',      'N',       'Q',    Vk::Space, Vk::Enter, Vk::Tab,
                                   Vk::End, Vk::Left, Vk::Right, Vk::Up, Vk::Down,  Vk::Add,   Vk::Subtract};
    QRandomGenerator random(1);
    for (int round = 0; round < 8; ++round) {
        settings.UseDirectDraw = round % 2 == 0;
        settings.SpaceTiming = round < 4;
        const auto moving = [&](EventRow event, const char* effect) {
            return WithEffect(std::move(event), settings.UseDirectDraw ? effect : "");
        };
        play({moving(Dialogue(0, 90, "{\\k9}a {\\k9}b"), "Karaoke"),
              moving(picture(0, 90, {700, 90}), "Banner;1"), moving(Dialogue(5, 90), "Scroll up;1"),
              Dialogue(9, 90, "{\\a9}Middle"), Command(60, "MQL:Restart")});
        for (int input = 0; input < 300; ++input) {
            const int key = keys[random.bounded(static_cast<int>(keys.size()))];
            const QPoint pointer(random.bounded(640), random.bounded(200, 480));
            const std::array<std::function<void()>, 6> inputs = {
                [&] { run->Form_KeyDown(key, Qt::ControlModifier); },
                [&] { press({key}); },
                [&] { run->Form_MouseDown(pointer); },
                [&] { run->Form_MouseMove(pointer); },
                [&] { run->Form_MouseUp(); },
                [&] { wait(3); }};
            inputs[random.bounded(static_cast<int>(inputs.size()))]();
        }

        saved(0);
        for (const EventRow& row : script.events()) {
            EXPECT_TRUE(IsValidTime(row.Start.value()) && IsValidTime(row.End.value()));
            for (const MarginCell& margin : {row.MgnL, row.MgnR, row.MgnV})
                EXPECT_THAT(margin.value(), testing::AllOf(testing::Ge(0), testing::Le(settings.PlayResX)));
        }
    }
}
