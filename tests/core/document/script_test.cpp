#include "core/document/script_edit.h"

#include "support/scripts.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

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

TEST_F(ScriptTest, RandomEditsKeepTheCountsAndAreAllUndone)
{
    std::mt19937 random(7);
    const auto first = script.events();
    for (int command = 0; command < 100; ++command) {
        {
            ScriptEdit edit(script, "Random");
            for (auto changes = 1 + random() % (command % 5 == 0 ? 30 : 3); changes > 0; --changes) {
                const int row = static_cast<int>(random() % (script.EventCount() + 1));
                if (const auto kind = random() % 3; kind == 0)
                    edit.set(row, RandomEvent(random));
                else if (kind == 1)
                    edit.insert(row, {RandomEvent(random), RandomEvent(random)});
                else
                    edit.remove({row, std::min(row + 1, script.EventCount() - 1)});
            }
        }
        ExpectCountsMatchThePairs(script);
    }
    const auto last = script.events();
    while (script.history().nextUndo()) {
        script.undo();
        ExpectCountsMatchThePairs(script);
    }
    EXPECT_EQ(script.events(), first);
    while (script.history().nextRedo())
        script.redo();
    EXPECT_EQ(script.events(), last);
}
