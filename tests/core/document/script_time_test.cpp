#include "core/document/script_time.h"

#include "core/audio/grab_times.h"
#include "core/document/default_times.h"
#include "core/editing/row_commands.h"
#include "core/editing/split_join.h"
#include "core/playback/write_back.h"
#include "core/script/ramp.h"
#include "core/timing/chrono_sort.h"
#include "core/timing/shift.h"
#include "core/timing/spacing.h"
#include "core/timing/timer_speed.h"
#include "support/scripts.h"

#include <gmock/gmock.h>

#include <functional>
#include <span>

using testing::ElementsAreArray;

namespace {

Hundredths At(QStringView time)
{
    return TimeForm::parse(time);
}

/// Each row as "start-end", with all the hours.
QStringList TimesOf(const Script& script)
{
    QStringList times;
    for (const EventRow& event : script.events())
        times.push_back(event.Start.text() + u'-' + event.End.text());
    return times;
}

template <typename T>
Result<void> Completed(const Result<T>& result)
{
    if (!result)
        return Fail(result.error());
    return {};
}

using Command = std::function<Result<void>(Script&, const Settings&)>;

Command ShiftedBy(Hundredths amount, ShiftedEnds ends = ShiftedEnds::StartAndEnd)
{
    return [=](Script& script, const Settings&) {
        return ShiftTimes(script, {script.allEvents(), amount, ends});
    };
}

Command AtSpeed(double speed)
{
    return [=](Script& script, const Settings&) { return ApplyTimerSpeed(script, speed, Scope::AllRows); };
}

/// Maps every time one second later.
Result<void> RampOneSecondOn(Script& script, const Settings&)
{
    const auto ramp = Ramp::through({0, OneSecond}, {OneSecond, 2 * OneSecond});
    return AutoRampAndShift(script, *ramp);
}

Result<void> MakeContinuous(Script& script, const Settings& settings)
{
    return MakeEventsContinuous(script, settings, script.allEvents());
}

Result<void> CutOverlaps(Script& script, const Settings& settings)
{
    return Completed(RemoveOverlaps(script, settings, script.allEvents()));
}

Command GrabbedAt(Hundredths offset)
{
    return [=](Script& script, const Settings& settings) -> Result<void> {
        const auto times = TimesOfSelection({300, 500}, offset, 0, settings);
        if (times)
            GrabTimes(script, {0, 0}, *times);
        return Completed(times);
    };
}

Command PlayedOneSecondLater(int row)
{
    return [=](Script& script, const Settings&) -> Result<void> {
        const EventRow& event = script.row(row);
        const PlayItem compiled{.GridRow = row, .Start = event.Start.value(), .End = event.End.value()};
        PlayItem played = compiled;
        played.Start += OneSecond;
        played.End += OneSecond;
        WriteBack(std::span(&compiled, 1)).apply(script, std::span(&played, 1), RealTimeSpeed);
        return {};
    };
}

} // namespace

TEST(ScriptTimes, EveryCommandKeepsAndMovesTimesOfTenHoursAndMore)
{
    const std::vector<EventRow> rows = {Dialogue(At(u"10:00:00.00"), At(u"10:00:09.00"), "ab cd"),
                                        Dialogue(At(u"10:00:08.00"), At(u"10:00:12.00"), "ef gh"),
                                        Dialogue(At(u"123:45:06.78"), At(u"123:45:08.00"), "ij kl")};
    const struct {
        const char* command;
        Command run;
        QStringList after;
    } cases[] = {
        {"Remove Overlaps",
         CutOverlaps,
         {"10:00:00.00-10:00:07.90", "10:00:08.00-10:00:12.00", "123:45:06.78-123:45:08.00"}},
        {"Make Events Continuous",
         MakeContinuous,
         {"10:00:00.00-10:00:07.90", "10:00:08.00-123:45:06.68", "123:45:06.78-123:45:08.00"}},
        {"Shift forward",
         ShiftedBy(OneSecond),
         {"10:00:01.00-10:00:10.00", "10:00:09.00-10:00:13.00", "123:45:07.78-123:45:09.00"}},
        {"Shift back, Ends only",
         ShiftedBy(-OneSecond, ShiftedEnds::EndOnly),
         {"10:00:00.00-10:00:08.00", "10:00:08.00-10:00:11.00", "123:45:06.78-123:45:07.00"}},
        {"Timer Speed, faster",
         AtSpeed(200),
         {"5:00:00.00-5:00:04.50", "5:00:04.00-5:00:06.00", "61:52:33.39-61:52:34.00"}},
        {"Timer Speed, slower",
         AtSpeed(50),
         {"20:00:00.00-20:00:18.00", "20:00:16.00-20:00:24.00", "247:30:13.56-247:30:16.00"}},
        {"Auto ramp and shift",
         RampOneSecondOn,
         {"10:00:01.00-10:00:10.00", "10:00:09.00-10:00:13.00", "123:45:07.78-123:45:09.00"}},
        {"Sort",
         [](Script& script, const Settings&) {
             script.select({1, 2});
             Progress progress;
             const auto swapped = SwapRows(script);
             SortIntoChronologicalOrder(script, progress);
             return swapped;
         },
         {"10:00:00.00-10:00:09.00", "10:00:08.00-10:00:12.00", "123:45:06.78-123:45:08.00"}},
        {"Paste",
         [](Script& script, const Settings& settings) -> Result<void> {
             script.select({2, 2});
             const std::vector<EventRow> copied = CopyEvents(script);
             script.setCurrentRow(0);
             PasteEvents(script, copied, settings.LocalStyles);
             return {};
         },
         {"123:45:06.78-123:45:08.00", "10:00:00.00-10:00:09.00", "10:00:08.00-10:00:12.00",
          "123:45:06.78-123:45:08.00"}},
        {"Split",
         [](Script& script, const Settings&) {
             script.setCurrentRow(2);
             return Completed(SplitEvent(script, {"ij kl", 3}));
         },
         {"10:00:00.00-10:00:09.00", "10:00:08.00-10:00:12.00", "123:45:06.78-123:45:07.51",
          "123:45:07.51-123:45:08.00"}},
        {"Join",
         [](Script& script, const Settings&) {
             script.select({0, 1});
             return JoinEvents(script);
         },
         {"10:00:00.00-10:00:12.00", "123:45:06.78-123:45:08.00"}},
        {"Grab Times",
         GrabbedAt(10 * OneHour),
         {"10:00:03.00-10:00:05.00", "10:00:08.00-10:00:12.00", "123:45:06.78-123:45:08.00"}},
        {"Edit Mode Play Changes",
         PlayedOneSecondLater(2),
         {"10:00:00.00-10:00:09.00", "10:00:08.00-10:00:12.00", "123:45:07.78-123:45:09.00"}},
    };
    Settings settings = TestSettings();
    settings.ContinuousInterval = 10;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        Script script;
        Load(script, rows);
        ASSERT_TRUE(each.run(script, settings));
        EXPECT_THAT(TimesOf(script), ElementsAreArray(each.after));
    }

    Script script;
    Load(script, rows);
    EXPECT_EQ(TimeForm::format(GetDefaultStartTime(script, settings, 3)), "123:45:09.00");
    EXPECT_EQ(TimeForm::format(GetDefaultEndTime(settings, At(u"123:45:09.00"))), "123:45:11.00");
}

TEST(ScriptTimes, ACommandRefusesOnlyATimeThatItWouldMakeLaterThanAScriptCanHold)
{
    constexpr Hundredths latest = LatestScriptTime;
    const std::vector<EventRow> rows = {Dialogue(latest - 300, latest - 100), Dialogue(latest - 150, latest),
                                        Dialogue(latest - 10, latest), Dialogue(latest, latest)};
    const struct {
        const char* command;
        Command run;
        int row; ///< Of the refusal, from 1; 0 where the command completes.
        const char* time;
        const char* title;
    } cases[] = {
        {"Shift forward", ShiftedBy(100), 2, "1000:00:00.99", "Shift Times"},
        {"Shift forward, Starts only", ShiftedBy(100, ShiftedEnds::StartOnly), 3, "1000:00:00.89",
         "Shift Times"},
        {"Shift back", ShiftedBy(-100)},
        {"Timer Speed, slower", AtSpeed(99.9999), 1, "1000:00:00.59", "Apply Timer Speed"},
        {"Timer Speed, faster", AtSpeed(100.0001)},
        {"Auto ramp and shift", RampOneSecondOn, 2, "1000:00:00.99", ""},
        {"Make Events Continuous", MakeContinuous, 3, "1000:00:00.39", "Make Events Continuous"},
        {"Remove Overlaps", CutOverlaps},
        {"Grab Times", GrabbedAt(latest - 400), 1, "1000:00:00.99", "Grab Times"},
        {"Grab Times within the latest", GrabbedAt(latest - 500)},
    };
    const Settings settings = TestSettings();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        Script script;
        Load(script, rows);
        const Result<void> result = each.run(script, settings);
        if (each.row == 0) {
            EXPECT_TRUE(result);
            continue;
        }
        ASSERT_FALSE(result);
        EXPECT_EQ(script.events(), rows);
        EXPECT_FALSE(script.ScriptChanged());
        EXPECT_EQ(result.error().title, each.title);
        // The ramp's refusal is shown in its window's line for errors.
        EXPECT_THAT(
            result.error().text.toStdString(),
            testing::EndsWith(QString("This would give row %1 the time %2, past 999:59:59.99, the latest "
                                      "time that a script can hold.\rNo times were changed.")
                                  .arg(each.row)
                                  .arg(each.time)
                                  .toStdString()));
    }
}
