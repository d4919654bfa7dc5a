#include "core/document/script_edit.h"

#include "support/scripts.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

#include <array>
#include <numeric>
#include <random>

namespace {

struct ScriptTest : testing::Test {
    ScriptTest()
    {
        script.setUndoEnabled(true);
        Load(script, {Dialogue(0, 100, "a"), Dialogue(100, 200, "b"), Dialogue(200, 300, "c")});
    }

    QString texts() const { return Cells(script, Column::Text).join(""); }

    void retype(int row, const QString& text)
    {
        ScriptEdit(script, "Retype").change(row, [&](EventRow& event) { event.Text = text; });
    }

    Script script;
};

/// Short spans on few styles, some without a duration, so that every kind of overlap turns up.
EventRow RandomEvent(std::mt19937& random)
{
    const Hundredths start = static_cast<int>(random() % 20) + 2;
    EventRow event =
        Dialogue(start, start + static_cast<int>(random() % 8) - 2, random() % 8 ? "x" : "{\\a6}x");
    event.Style = random() % 2 ? "One" : "Two";
    event.MgnV = random() % 8 ? 0 : 10;
    if (random() % 8 == 0)
        event.Type = EventType::Comment;
    return event;
}

/// One cell of the event changed, some to a spelling of their own, a blank or a negative time, all of which
/// must come back as they were.
void ChangeACell(EventRow& event, std::mt19937& random)
{
    const QString digit = QString::number(random() % 10);
    switch (random() % 5) {
    case 0:
        event.Start = TimeCell::fromText("00:00:0" + digit);
        break;
    case 1:
        event.End = static_cast<int>(random() % 30) - 10;
        break;
    case 2:
        event.Style = event.Style == "One" ? "Two" : "One";
        break;
    case 3:
        event.MgnV = random() % 2 ? MarginCell::fromText(digit) : MarginCell();
        break;
    default:
        event.Marked = !event.Marked;
    }
}

/// Some of the rows from `first` on in another order.
std::vector<int> Shuffled(const Script& script, int first, std::mt19937& random)
{
    std::vector<int> order(std::min<int>(static_cast<int>(random() % 6), script.EventCount() - first));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, random);
    return order;
}

/// The counts that are kept are those of the pairs, and those of a recount of the rows as they now are.
void ExpectCountsMatchThePairs(const Script& script)
{
    const OverlapTable& table = script.overlaps();
    OverlapTable recount;
    recount.RebuildOverlapTable(script.events());
    for (const int row : script.allEvents()) {
        ASSERT_EQ(table[row].OverlapCount, std::ssize(table.OverlapRows(row))) << row;
        ASSERT_EQ(table[row].CollisionCount, std::ssize(table.CollisionRows(row))) << row;
        ASSERT_EQ(table[row].OverlapCount, recount[row].OverlapCount) << row;
        ASSERT_EQ(table[row].CollisionCount, recount[row].CollisionCount) << row;
    }
}

} // namespace

TEST_F(ScriptTest, NestedEditsAreOneStepAndOneSignal)
{
    const QSignalSpy told(&script, &Script::rowsChanged);
    script.select({2, 1});
    {
        ScriptEdit edit(script, "Outer");
        edit.remove({1, 2});
        retype(1, "new");
        script.setCurrentRow(0);
    }
    EXPECT_EQ(texts(), "anew");
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(script.ScriptChanged());
    EXPECT_EQ(script.history().nextUndo()->Desc, "Outer");

    script.markSaved("saved.mql");
    script.undo();
    EXPECT_EQ(texts(), "abc");
    EXPECT_EQ(script.selection(), (RowRange{1, 2}));
    EXPECT_TRUE(script.ScriptChanged());
    script.redo();
    EXPECT_EQ(texts(), "anew");
    EXPECT_EQ(script.selection(), RowRange::only(0));
}

TEST_F(ScriptTest, AnEditThatChangesNothingLeavesNoTrace)
{
    retype(0, "a");
    EXPECT_FALSE(script.ScriptChanged());
    EXPECT_FALSE(script.history().nextUndo());
}

TEST_F(ScriptTest, KeepsTheLastHundredStepsAndANewOneDropsTheUndone)
{
    for (int step = 1; step <= 101; ++step)
        retype(0, QString::number(step));
    while (script.history().nextUndo())
        script.undo();
    EXPECT_EQ(texts(), "1bc");
    retype(1, "x");
    EXPECT_FALSE(script.history().nextRedo());

    script.setUndoEnabled(false);
    retype(1, "y");
    script.undo();
    EXPECT_EQ(texts(), "1yc");
}

TEST_F(ScriptTest, ASelectionIsEventsOrTheNewEventRowAlone)
{
    const std::pair<RowRange, RowRange> cases[] = {{{1, 9}, {1, 2}}, {{7, 9}, {3, 3}}, {{0, -4}, {0, 0}}};
    for (const auto& [asked, given] : cases) {
        script.select(asked);
        EXPECT_EQ(script.selection(), given);
    }
}

TEST_F(ScriptTest, OnlyDialogueAtTheStylesOwnPlaceCollides)
{
    std::vector events(6, Dialogue(100, 200));
    events[2].MgnL = 10;
    events[3].Text = "{\\a6}top";
    events[4].Type = EventType::Picture;
    events[5].Start = 200;
    events[5].End = 300;
    Load(script, events);
    EXPECT_THAT(script.overlaps().OverlapRows(0), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(script.overlaps().CollisionRows(0), testing::ElementsAre(1));
}

TEST_F(ScriptTest, ATimeOfTenHoursOrMoreOverlapsOnlyWhatItTouches)
{
    EventRow late = Dialogue(0, 0);
    late.Start = TimeCell::fromText(u"10:00:05.00");
    late.End = TimeCell::fromText(u"10:00:07.00");
    Load(script, {late, Dialogue(OneHour - 100, OneHour + 100), Dialogue(10 * OneHour, 10 * OneHour + 600)});
    EXPECT_THAT(script.overlaps().OverlapRows(0), testing::ElementsAre(2));
    EXPECT_THAT(script.overlaps().OverlapRows(1), testing::IsEmpty());
}

TEST_F(ScriptTest, RandomEditsKeepTheCountsAndAreAllUndone)
{
    std::mt19937 random(7);
    const auto first = script.contents();
    for (int command = 0; command < 100; ++command) {
        {
            ScriptEdit edit(script, "Random");
            for (auto changes = 1 + random() % (command % 5 == 0 ? 30 : 3); changes > 0; --changes) {
                const int row = static_cast<int>(random() % (script.EventCount() + 1));
                switch (random() % 6) {
                case 0:
                    edit.set(row, RandomEvent(random));
                    break;
                case 1:
                    if (random() % 2)
                        edit.insert(row, {RandomEvent(random), RandomEvent(random)});
                    else
                        edit.insertCopies(row, std::array{RandomEvent(random), RandomEvent(random)});
                    break;
                case 2:
                    edit.remove({row, std::min(row + 1, script.EventCount() - 1)});
                    break;
                case 3:
                    edit.change(row, [&](EventRow& event) { ChangeACell(event, random); });
                    break;
                case 4:
                    edit.reorder(row, Shuffled(script, row, random));
                    break;
                default:
                    edit.setClockSpeed(static_cast<double>(random() % 200));
                }
            }
        }
        ExpectCountsMatchThePairs(script);
    }
    const auto last = script.contents();
    while (script.history().nextUndo()) {
        script.undo();
        ExpectCountsMatchThePairs(script);
    }
    EXPECT_EQ(script.contents(), first);
    while (script.history().nextRedo()) {
        script.redo();
        ExpectCountsMatchThePairs(script);
    }
    EXPECT_EQ(script.contents(), last);
}

TEST(UndoHistoryTest, DropsTheOldestStepsBeyondItsMemoryButAlwaysKeepsTheLast)
{
    const auto stepOf = [](int rows) {
        UndoStep step;
        step.records.emplace_back(Splice{.Saved = std::vector<EventRow>(rows)});
        return step;
    };
    const auto undoable = [](UndoHistory& history) {
        int steps = 0;
        for (; history.nextUndo(); ++steps)
            history.stepBack([](UndoStep&) {});
        while (history.nextRedo())
            history.stepForward([](UndoStep&) {});
        return steps;
    };
    const size_t oneStep = MemoryOf(stepOf(1000));
    UndoHistory history(3 * oneStep);
    for (int step = 0; step < 5; ++step)
        history.record(stepOf(1000));
    EXPECT_EQ(undoable(history), 3);
    EXPECT_EQ(history.memory(), 3 * oneStep);

    history.record(stepOf(4000));
    EXPECT_EQ(undoable(history), 1);
}
