#include "core/editing/field_entry.h"
#include "core/editing/margin_fields.h"
#include "core/editing/time_fields.h"

#include "core/document/script.h"
#include "support/scripts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using enum Field;

TEST(TimeFields, AStepIsWholeOrNotTaken)
{
    const struct {
        TimeFields before;
        Field field;
        int step;
        TimeFields after;
        Field kept = End;
    } cases[] = {
        {{100, 151, 51}, Start, 1, {101, 151, 50}},
        {{100, 155, 55}, Start, 10, {100, 155, 55}},
        {{5, 20, 15}, Start, -1, {4, 20, 16}},
        {{5, 200, 195}, Start, -10, {5, 200, 195}},
        {{100, 150, 50}, End, -1, {100, 150, 50}},
        {{100, 110, 10}, End, 10, {100, 120, 20}},
        {{100, 300, 500}, Dur, -10, {100, 590, 490}},
        {{100, 150, 50}, Dur, -1, {100, 150, 50}},
        {{0, MaxDuration, MaxDuration}, Dur, 1, {0, MaxDuration, MaxDuration}},
        // Past the times that one digit of hours shows, but not past those that a script holds.
        {{MaxTime - 90, MaxTime - 5, 85}, End, 10, {MaxTime - 90, MaxTime + 5, 95}},
        {{MaxTime - 90, MaxTime, 90}, Dur, 1, {MaxTime - 90, MaxTime + 1, 91}},
        {{LatestScriptTime - 90, LatestScriptTime - 5, 85},
         End,
         10,
         {LatestScriptTime - 90, LatestScriptTime - 5, 85}},
        {{LatestScriptTime - 90, LatestScriptTime, 90},
         Dur,
         1,
         {LatestScriptTime - 90, LatestScriptTime, 90}},
        // A duration that was given goes with the Start, however short it is.
        {{100, 300, 500}, Start, 1, {101, 601, 500}, Dur},
        {{100, 300, 20}, Start, 10, {110, 130, 20}, Dur},
        {{5, 300, 500}, Start, -10, {5, 505, 500}, Dur},
        {{LatestScriptTime - 90, LatestScriptTime, 90},
         Start,
         1,
         {LatestScriptTime - 90, LatestScriptTime, 90},
         Dur},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(StepTime(test.before, test.field, test.step, test.kept, TestSettings()), test.after)
            << &test - cases;
    }
}

TEST(TimeFields, TheEndIsKeptAfterTheStart)
{
    const struct {
        Field field;
        TimeFields before, after;
    } cases[] = {
        {Start, {300, 300, 77}, {300, 301, 1}},
        {End, {300, 100, 77}, {300, 350, 50}},
        {Dur, {300, 900, 20}, {300, 350, 50}},
        // Nothing is cut to what one digit of hours shows: what a script cannot hold is refused on entry.
        {Dur, {MaxTime - 10, 0, 500}, {MaxTime - 10, MaxTime + 490, 500}},
        {Dur, {LatestScriptTime - 10, 0, 500}, {LatestScriptTime - 10, LatestScriptTime + 490, 500}},
        {Start, {300, 10 * OneHour + 700, 0}, {300, 10 * OneHour + 700, 10 * OneHour + 400}},
        {End, {10 * OneHour + 500, 800, 0}, {10 * OneHour + 500, 10 * OneHour + 550, 50}},
        {Dur, {10 * OneHour, 0, 300}, {10 * OneHour, 10 * OneHour + 300, 300}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(SettleTimes(test.before, test.field, TestSettings()), test.after) << &test - cases;
}

TEST(TimeFields, AnEndIsOfferedOnlyWhereTheOneShownIsOfNoUse)
{
    const struct {
        Field field;
        std::optional<Field> given;
        TimeFields before, after;
    } cases[] = {
        {Start, {}, {300, 300, 0}, {300, 500, 200}},
        {Start, {}, {300, 100, 0}, {300, 500, 200}},
        {Start, {}, {300, 301, 0}, {300, 301, 0}},
        // What was typed is not replaced: the End follows a typed duration, and a typed End stays.
        {Start, Dur, {1000, 1000, 500}, {1000, 1500, 500}},
        {Start, Dur, {1000, 900, 500}, {1000, 1500, 500}},
        {Start, End, {1000, 800, 0}, {1000, 800, 0}},
        {End, {}, {300, 0, 0}, {300, 500, 200}},
        {End, {}, {300, 0, 70}, {300, 370, 70}},
        {End, Dur, {300, 0, 70}, {300, 370, 70}},
        {End, End, {300, 0, 70}, {300, 0, 70}},
        {End, {}, {300, 100, 70}, {300, 100, 70}},
        {Dur, {}, {300, 300, 0}, {300, 300, 0}},
        // Nor is an End offered that a script cannot hold.
        {Start, {}, {LatestScriptTime - 10, 0, 0}, {LatestScriptTime - 10, 0, 0}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(OfferEnd(test.before, test.field, test.given, TestSettings()), test.after) << &test - cases;
}

TEST(TimeFields, OnlyTimesThatAScriptHoldsAreEntered)
{
    EXPECT_TRUE(CheckHeld(Dialogue(0, LatestScriptTime), 0));
    EXPECT_TRUE(CheckHeld(Dialogue(10 * OneHour, 123 * OneHour), 0));
    const auto refused = CheckHeld(Dialogue(LatestScriptTime - 10, LatestScriptTime + 490), 6);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text,
              "This would give row 7 the time 1000:00:04.89, past 999:59:59.99, the latest "
              "time that a script can hold.\rNo times were changed.");
}

TEST(MarginFields, StepFromTheMarginInForceWithinTheWindow)
{
    const struct {
        Field field;
        int ofStyle, before, step, after;
    } cases[] = {
        {MarginL, 30, 0, 1, 31},     {MarginL, 30, 31, -1, 0},        {MarginL, 30, 5, -10, 5},
        {MarginR, 30, 5, -1, 4},     {MarginL, 30, 758, 1, 759},      {MarginR, 30, 759, 1, 759},
        {MarginV, 30, 599, 10, 609}, {MarginV, 30, 609, 1, 609},      {MarginL, -20, 0, 1, 4},
        {MarginL, -20, 0, -1, 0},    {MarginV, INT_MAX, 0, -1, 9999}, {MarginR, INT_MAX, 0, 10, 0},
    };
    for (const auto& test : cases) {
        const StyleDef style{.MarginL = test.ofStyle, .MarginR = test.ofStyle, .MarginV = test.ofStyle};
        EventRow row;
        row.*MarginCellOf(test.field) = test.before;
        EXPECT_EQ(AdjustMargin(row, style, test.field, test.step, {800, 600}), test.after) << &test - cases;
    }
}

TEST(MarginFields, EnterBringsTheNumberWithinItsLimits)
{
    for (const auto& [typed, settled] : {std::pair{0, 0}, {2, 4}, {-7, 4}, {45, 45}, {900, 799}})
        EXPECT_EQ(SettleMargin(typed, MarginL, {800, 600}), settled);
    EXPECT_EQ(SettleMargin(700, MarginV, {800, 600}), 599);
}

TEST(FieldEntry, ATimeEnteredForSeveralRowsSuitsEachOfThem)
{
    const EventRow before = Dialogue(1000, 1100, "{\\k40}a{\\k60}b");
    const struct {
        Field field;
        Hundredths typed;
        EventRow after;
    } cases[] = {
        {Start, 6000, Dialogue(6000, 6100, before.Text)},
        {Start, MaxTime - 5, Dialogue(MaxTime - 5, MaxTime + 95, before.Text)},
        {End, 1200, Dialogue(1000, 1200, "{\\k80}a{\\k120}b")},
        {End, 500, Dialogue(1000, 1050, "{\\k20}a{\\k30}b")},
        {Dur, 10, Dialogue(1000, 1050, "{\\k20}a{\\k30}b")},
    };
    for (const auto& test : cases) {
        EventRow event = before;
        EnterField(event, test.field, Dialogue(test.typed, test.typed), test.typed, TestSettings());
        EXPECT_EQ(event, test.after);
    }
}

TEST(FieldEntry, ACommitTakesOnlyWhatWasTypedAndTheTimesTogether)
{
    // The fields cannot show these cells as they are stored.
    EventRow stored = Dialogue(0, 0, "x");
    stored.Start = TimeCell::fromText(u"10:00:05.00");
    stored.End = TimeCell::fromText(u"10:00:07.00");
    stored.MgnL = MarginCell::fromText(u"12345");
    stored.Marked = true;
    EventRow shown = Dialogue(OneHour, OneHour, "x");
    shown.MgnL = MarginCell(1234);
    shown.Type = EventType::Comment;

    const auto with = [&](const std::function<void(EventRow&)>& change) {
        EventRow row = stored;
        change(row);
        return row;
    };
    const auto typed = [&](const std::function<void(EventRow&)>& change) {
        EventRow row = shown;
        change(row);
        return row;
    };
    const struct {
        const char* what;
        std::vector<Field> fields;
        EventRow shown, committed;
    } cases[] = {
        {"nothing", {}, shown, with([](EventRow& row) { row.Type = EventType::Comment; })},
        {"a name", {Name}, typed([](EventRow& row) { row.Name = "Ann"; }), with([](EventRow& row) {
             row.Type = EventType::Comment;
             row.Name = "Ann";
         })},
        {"a name that is refused",
         {Name},
         typed([](EventRow& row) { row.Name = "Smith, J."; }),
         with([](EventRow& row) { row.Type = EventType::Comment; })},
        {"a duration, which brings both times",
         {Dur},
         typed([](EventRow& row) { row.End = OneHour + 300; }),
         with([](EventRow& row) {
             row.Type = EventType::Comment;
             row.Start = OneHour;
             row.End = OneHour + 300;
         })},
        {"a start after the end",
         {Start},
         typed([](EventRow& row) { row.Start = OneHour + 10; }),
         with([](EventRow& row) {
             row.Type = EventType::Comment;
             row.Start = OneHour + 10;
             row.End = OneHour + 10 + TestSettings().MinDuration;
         })},
    };
    for (const auto& test : cases)
        EXPECT_EQ(CommittedRow(test.shown, stored, test.fields, TestSettings()), test.committed) << test.what;
}

TEST(FieldEntry, SeveralRowsTakeEveryTimeTypedFromTheTypedStart)
{
    const struct {
        std::vector<Field> fields;
        EventRow typed;
        Hundredths duration;
        EventRow after;
    } cases[] = {
        {{End, Start}, Dialogue(1000, 1500), 0, Dialogue(1000, 1500, "")},
        {{Dur, Start}, Dialogue(1000, 1500), 300, Dialogue(1000, 1300, "")},
        {{Start, Name}, Dialogue(1000, 1500), 0, Dialogue(1000, 1100, "")},
    };
    for (const auto& test : cases) {
        for (const EventRow& before : {Dialogue(100, 200, ""), Dialogue(7000, 7100, "")}) {
            EventRow event = before;
            EnterFields(event, test.fields, test.typed, test.duration, TestSettings());
            EXPECT_EQ(event, test.after) << &test - cases;
        }
    }
}

TEST(FieldEntry, SeveralRowsAreEnteredWholeOrNotAtAll)
{
    Script script;
    Load(script,
         {Dialogue(100, 200, ""), Dialogue(2000, 10 * OneHour, ""), Dialogue(300, 123 * OneHour, "")});
    script.select({0, 2});
    const auto entered = EnteredRows(script, std::vector{Start}, Dialogue(3000, 3100), 0, TestSettings());
    ASSERT_TRUE(entered);
    EXPECT_EQ(*entered, std::vector({Dialogue(3000, 3100, ""), Dialogue(3000, 10 * OneHour + 1000, ""),
                                     Dialogue(3000, 123 * OneHour - 300 + 3000, "")}));

    // Every row keeps its own length, so the last one would end past what a script can hold.
    const auto refused =
        EnteredRows(script, std::vector{Start}, Dialogue(900 * OneHour, 900 * OneHour), 0, TestSettings());
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().text.toStdString(),
                testing::StartsWith("This would give row 3 the time 1022:59:57.00, past"));
}

} // namespace
