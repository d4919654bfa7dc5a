#include "core/script/ramp.h"
#include "core/timing/chrono_sort.h"
#include "core/timing/shift.h"
#include "core/timing/spacing.h"
#include "core/timing/timer_speed.h"
#include "platform/keys.h"
#include "support/played_script.h"
#include "support/scripts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Times = std::vector<std::pair<Hundredths, Hundredths>>;

struct TimingTools : testing::Test {
    TimingTools()
    {
        script.setUndoEnabled(true);
        settings.ContinuousInterval = 0;
    }

    void load(const Times& times, int comment = -1)
    {
        std::vector<EventRow> events;
        for (const auto& [start, end] : times)
            events.push_back(Event(std::ssize(events) == comment ? EventType::Comment : EventType::Dialogue,
                                   start, end, "Line"));
        Load(script, events);
    }

    [[nodiscard]] Times times() const
    {
        Times all;
        for (const EventRow& event : script.events())
            all.emplace_back(event.Start.value(), event.End.value());
        return all;
    }

    Script script;
    Settings settings = TestSettings();
};

} // namespace

TEST_F(TimingTools, ShiftStopsAtZeroAndKeepsKaraokeCodes)
{
    const struct {
        Shift shift;
        Times after;
    } cases[] = {
        {{{0, 1}, -200}, {{0, 100}, {300, 400}}},
        {{{1, 2}, 50, ShiftedEnds::StartOnly}, {{100, 300}, {550, 600}}},
        {{{1, 1}, -150, ShiftedEnds::EndOnly}, {{100, 300}, {500, 450}}},
        {{{2, 2}, 50}, {{100, 300}, {500, 600}}},
    };
    for (const auto& each : cases) {
        Load(script, {Dialogue(100, 300, "{\\k200}a"), Dialogue(500, 600)});
        ASSERT_TRUE(ShiftTimes(script, each.shift));
        EXPECT_EQ(times(), each.after);
        EXPECT_EQ(script.row(0).Text, "{\\k200}a");
    }
}

TEST_F(TimingTools, ATimePastTheLimitRefusesTheWholeCommand)
{
    load({{0, 100}, {200, LatestScriptTime - 10}});
    settings.DefEventDur = 600 * OneHour;
    EXPECT_FALSE(ShiftTimes(script, {script.allEvents(), 11}));
    EXPECT_FALSE(ApplyTimerSpeed(script, SpeedStep, Scope::AllRows));
    EXPECT_FALSE(UseDefaultTimings(script, settings));
    EXPECT_FALSE(script.ScriptChanged());
    EXPECT_TRUE(ShiftTimes(script, {script.allEvents(), 10}));
}

TEST_F(TimingTools, ASpeedIsFoldedIntoTimesAndKaraokeCodesInOneStep)
{
    const std::vector<EventRow> before = {Dialogue(3000, 3100, "{\\k50}a{\\k50}b"), Dialogue(4000, 4100)};
    Load(script, before);
    SetClockSpeed(script, 50);
    ASSERT_TRUE(ApplyTimerSpeed(script, 50, Scope::AllRows));
    EXPECT_THAT(script.events(),
                ElementsAre(Dialogue(6000, 6200, "{\\k100}a{\\k100}b"), Dialogue(8000, 8200)));
    EXPECT_EQ(script.header().ClockSpeed, 100);
    script.undo();
    EXPECT_EQ(script.events(), before);
    EXPECT_EQ(script.header().ClockSpeed, 50);
    script.redo();
    EXPECT_EQ(script.events()[1], Dialogue(8000, 8200));
    EXPECT_EQ(script.header().ClockSpeed, 100);
    EXPECT_EQ(ApplyTimerSpeed(script, 100, Scope::AllRows).error().text, "Timer Speed is already 100.0000%");
}

TEST(ClockSpeed, OneUndoGivesBackTheSpeedWithTheTimesOfEveryCommandThatSetsIt)
{
    const struct {
        const char* step;
        std::function<void(PlayedScript&)> command;
        double speed;
    } cases[] = {
        {"Timer Speed", [](PlayedScript& played) { SetClockSpeed(played.script, 50); }, 50},
        {"Apply Timer Speed",
         [](PlayedScript& played) { ASSERT_TRUE(ApplyTimerSpeed(played.script, 80, Scope::AllRows)); }, 100},
        {"Apply Timer Speed",
         [](PlayedScript& played) { ASSERT_TRUE(ApplyTimerSpeed(played.script, 80, Scope::SelectedRows)); },
         100},
        {"Apply Timer Speed",
         [](PlayedScript& played) { ASSERT_FALSE(ApplyTimerSpeed(played.script, 100, Scope::AllRows)); },
         100},
        {"Auto ramp and shift",
         [](PlayedScript& played) {
             ASSERT_TRUE(AutoRampAndShift(played.script, *Ramp::through({1000, 1100}, {3000, 3500})));
         },
         100},
        {"Edit Mode Play Changes",
         [](PlayedScript& played) {
             played.prepare(PlayMode::Edit);
             played.run->begin();
             played.press({Vk::Space});
             played.press({Vk::Period}, Qt::ControlModifier);
             played.press({Vk::Right});
             played.saved(0);
         },
         80.001},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        PlayedScript played;
        Script& script = played.script;
        script.replace(
            {.header = {.ClockSpeed = 80}, .events = {Dialogue(1000, 2000), Dialogue(3000, 4000)}});
        script.select({0, 1});
        const ScriptContents before = script.contents();
        each.command(played);
        const ScriptContents after = script.contents();
        EXPECT_DOUBLE_EQ(after.header.ClockSpeed, each.speed);
        const UndoStep* step = script.history().nextUndo();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Desc, each.step);

        script.undo();
        EXPECT_EQ(script.contents(), before);
        script.redo();
        EXPECT_EQ(script.contents(), after);
    }
}

TEST_F(TimingTools, SelectedRowsStretchAboutTheFirstStartAndRoundDown)
{
    const struct {
        double speed;
        Scope scope;
        Times before;
        Times after;
    } cases[] = {
        {300, Scope::AllRows, {{0, 1}, {1, 2}}, {{0, 0}, {0, 1}}},
        {300, Scope::SelectedRows, {{0, 1}, {1, 2}}, {{0, 0}, {0, 0}}},
        {50, Scope::SelectedRows, {{1000, 1200}, {100, 900}, {7, 8}}, {{1000, 1400}, {0, 800}, {7, 8}}},
    };
    for (const auto& each : cases) {
        load(each.before);
        script.select({0, 1});
        ASSERT_TRUE(ApplyTimerSpeed(script, each.speed, each.scope));
        EXPECT_EQ(times(), each.after);
    }
}

TEST_F(TimingTools, ARampMovesTheLastEndByItsTime)
{
    for (const Scope scope : {Scope::AllRows, Scope::SelectedRows}) {
        for (const Hundredths start : {0, 1000, 5003}) {
            for (const Hundredths ramp : {600, 3000, -250, 1}) {
                load({{start, 6000}, {start + 1, 5500}});
                script.select({0, 1});
                ASSERT_TRUE(ApplyTimerSpeed(script, SpeedForRamp(script, ramp / 100.0, scope).value().value(),
                                            scope));
                EXPECT_EQ(script.row(0).End.value(), 6000 + ramp) << start;
            }
        }
    }

    load({{0, 6000}});
    EXPECT_EQ(SpeedForRamp(script, 6, Scope::AllRows).value(), 90.9091);
    EXPECT_NEAR(RampOfSpeed(script, 90.9091), 6, 0.001);
    EXPECT_EQ(SpeedForRamp(script, -60, Scope::AllRows).value(), std::nullopt);
    EXPECT_FALSE(SpeedForRamp(script, -59, Scope::AllRows));
    EXPECT_FALSE(SpeedForRamp(script, 1e300, Scope::AllRows));
}

TEST_F(TimingTools, ARampTakesTheSpeedsThatCanBeShownBesideTheOneInForce)
{
    const struct {
        double inForce;
        double speed;        ///< Whose ramp is asked for.
        const char* refusal; ///< Nothing where the ramp gives the speed back.
    } cases[] = {
        {100, 999.99, nullptr},
        {100, 1000, "That ramp time needs a timer speed outside 000.0001% to 999.9999%"},
        {1500, 1500, nullptr},
        {1500, 20, nullptr},
        {1500, 9999.99, nullptr},
        {1500, 10000, "That ramp time needs a timer speed outside 000.0001% to 9999.9999%"},
        {100000, 100000, nullptr},
        {100000, 1000000, "That ramp time needs a timer speed outside 000.0001% to 999999.9999%"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.inForce << " asked " << each.speed);
        load({{0, 3'600'000}});
        SetClockSpeed(script, each.inForce);
        const auto speed = SpeedForRamp(script, RampOfSpeed(script, each.speed), Scope::AllRows);
        ASSERT_EQ(!speed, each.refusal != nullptr);
        if (each.refusal)
            EXPECT_EQ(speed.error().text, each.refusal);
        else
            EXPECT_NEAR(speed->value(), each.speed, SpeedStep);
    }
}

TEST_F(TimingTools, DefaultTimingsLayOutEveryEvent)
{
    load({{9000, 9100}, {0, 0}, {5, 6}}, 1);
    ASSERT_TRUE(UseDefaultTimings(script, settings));
    EXPECT_EQ(times(), (Times{{500, 700}, {800, 1000}, {1100, 1300}}));
}

TEST_F(TimingTools, ContinuousEventsEndAtTheNextStartThatCounts)
{
    settings.ContinuousInterval = 10;
    load({{100, 200}, {250, 260}, {500, 600}, {520, 700}, {0, 50}, {900, 950}, {2000, 2100}}, 1);
    ASSERT_TRUE(MakeEventsContinuous(script, settings, {0, 5}));
    EXPECT_EQ(times(),
              (Times{{100, 490}, {250, 260}, {500, 550}, {520, 700}, {0, 890}, {900, 950}, {2000, 2100}}));
}

TEST_F(TimingTools, RemoveOverlapsCutsOrCountsEachCase)
{
    const struct {
        Times before;
        Hundredths end;
        RemovedOverlaps counts;
        Hundredths gap = 0;
        int comment = -1;
    } cases[] = {
        {{{100, 500}, {400, 800}}, 400, {1, 0}}, {{{100, 400}, {400, 800}}, 390, {1, 0}, 10},
        {{{100, 400}, {400, 800}}, 400, {0, 0}}, {{{100, 500}, {150, 800}}, 500, {0, 1}},
        {{{100, 500}, {100, 500}}, 500, {0, 1}}, {{{100, 500}, {300, 500}}, 500, {0, 0}},
        {{{0, 100}, {40, 200}}, 100, {0, 0}},    {{{100, 500}, {400, 800}, {410, 900}}, 500, {0, 0}, 0, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        load(each.before, each.comment);
        settings.ContinuousInterval = each.gap;
        EXPECT_EQ(RemoveOverlaps(script, settings, script.allEvents()).value(), each.counts);
        EXPECT_EQ(script.row(0).End.value(), each.end);
    }
}

TEST_F(TimingTools, TheSortIsStableAndSeenOnlyWhole)
{
    load({{300, 1}, {100, 9}, {100, 2}, {0, 3}}, 2);
    script.setCurrentRow(2);
    std::vector<Times> seen;
    QObject::connect(&script, &Script::rowsChanged, [&] { seen.push_back(times()); });
    Progress progress;
    SortIntoChronologicalOrder(script, progress);
    EXPECT_THAT(seen, ElementsAre(Times{{0, 3}, {100, 9}, {100, 2}, {300, 1}}));
    EXPECT_EQ(script.CurrentRow(), 0);
}
