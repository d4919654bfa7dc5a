#include "core/editing/row_commands.h"

#include "core/editing/batch_replace.h"
#include "core/editing/field_entry.h"
#include "core/editing/find.h"
#include "core/editing/macros.h"
#include "core/editing/split_join.h"
#include "core/styles/effects.h"
#include "core/styles/restyle_rows.h"
#include "core/timing/chrono_sort.h"
#include "core/timing/shift.h"
#include "core/timing/spacing.h"
#include "core/timing/timer_speed.h"
#include "support/scripts.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;

namespace {

struct RowCommands : testing::Test {
    RowCommands()
    {
        script.setUndoEnabled(true);
        Load(script,
             {Dialogue(0, 10, "a"), Dialogue(10, 20, "b"), Dialogue(20, 30, "c"), Dialogue(30, 40, "d")});
    }

    [[nodiscard]] QString texts() const { return Cells(script, Column::Text).join(u'|'); }

    Script script;
};

void ExpectTrueOverlapCounts(const Script& script)
{
    OverlapTable recount;
    recount.RebuildOverlapTable(script.events());
    for (const int row : script.allEvents()) {
        ASSERT_EQ(script.overlaps()[row].OverlapCount, recount[row].OverlapCount) << row;
        ASSERT_EQ(script.overlaps()[row].CollisionCount, recount[row].CollisionCount) << row;
    }
}

} // namespace

TEST_F(RowCommands, AddInsertsABlankEventAboveTheCurrentRow)
{
    script.select({1, 2});
    AddEvent(script);
    EXPECT_EQ(script.selection(), RowRange::only(1));
    EXPECT_EQ(script.row(1), EventRow());

    script.setCurrentRow(5);
    AddEvent(script);
    EXPECT_EQ(texts(), "a||b|c|d|");
    EXPECT_FALSE(script.onNewEventRow());
}

TEST_F(RowCommands, DeleteStaysOnAnEvent)
{
    const struct {
        RowRange rows;
        const char* left;
        int current;
    } cases[] = {{{1, 2}, "a|d", 1}, {{2, 3}, "a|b", 1}, {{0, 3}, "", 0}, {{4, 4}, "a|b|c|d", 4}};
    for (const auto& each : cases) {
        script.select(each.rows);
        DeleteEvents(script);
        EXPECT_EQ(texts(), each.left);
        EXPECT_EQ(script.selection(), RowRange::only(each.current));
        EXPECT_GE(script.EventCount(), 1);
        script.undo();
        EXPECT_EQ(texts(), "a|b|c|d");
        EXPECT_EQ(script.selection(), each.rows);
    }
}

TEST_F(RowCommands, PasteInsertsTheCopiesInOrder)
{
    const std::vector<StyleDef> library = {DefaultStyle()};
    PasteEvents(script, {}, library);
    EXPECT_FALSE(script.ScriptChanged());

    script.select({1, 3});
    const auto copies = CopyEvents(script);
    script.setCurrentRow(0);
    PasteEvents(script, copies, library);
    EXPECT_EQ(texts(), "b|c|d|a|b|c|d");
    EXPECT_EQ(script.selection(), RowRange::only(0));

    script.setCurrentRow(7);
    EXPECT_THAT(CopyEvents(script), ElementsAre(EventRow()));
}

TEST_F(RowCommands, EveryCommandThatWritesAStyleCellNamesTheStyleThatItsTextMeansHere)
{
    Settings settings = TestSettings();
    settings.LocalStyles.push_back({.Name = "*Main"});
    const auto rowInStyle = [](const QString& style) {
        EventRow row = Dialogue(0, 10, "pasted");
        row.Style = style;
        return row;
    };
    const std::pair<const char*, std::function<QString(const QString&)>> commands[] = {
        {"paste",
         [&](const QString& style) {
             PasteEvents(script, std::array{rowInStyle(style)}, settings.LocalStyles);
             return script.row(script.CurrentRow()).Style;
         }},
        {"global replace",
         [&](const QString& style) {
             GlobalReplace(script, settings,
                           {.FindColumn = Column::Style,
                            .FindText = "*Default",
                            .ReplaceText = style,
                            .ReplaceWholeField = true});
             return script.row(0).Style;
         }},
        {"macro",
         [&](const QString& style) {
             EventRow row;
             ApplyMacro({.Text = style, .Field = "Style"}, row, settings.LocalStyles);
             return row.Style;
         }},
        {"the Style field",
         [&](const QString& style) {
             EventRow row;
             EnterField(row, Field::Style, rowInStyle(style), 0, settings);
             return row.Style;
         }},
    };
    const std::pair<const char*, const char*> styles[] = {
        {"Main", "*Main"}, {"* Main\t", "*Main"}, {"Default", "*Default"}, {" Own ", "Own"}, {"*Own", "Own"}};
    for (const auto& [command, write] : commands)
        for (const auto& [style, cell] : styles) {
            Load(script, {Dialogue(0, 10, "a")});
            EXPECT_EQ(write(style), cell) << command << ": " << style;
        }
}

TEST_F(RowCommands, SwapNeedsTwoRows)
{
    EXPECT_EQ(SwapRows(script).error().text, "Highlight the two adjacent rows you want to swap");
    script.select({1, 2});
    ASSERT_TRUE(SwapRows(script));
    EXPECT_EQ(texts(), "a|c|b|d");
    EXPECT_EQ(script.row(1).Start.value(), 20);
    EXPECT_EQ(script.selection(), (RowRange{1, 2}));
}

TEST_F(RowCommands, AnySequenceIsUndoneAndRedoneExactly)
{
    std::vector<EventRow> clipboard;
    Progress progress;
    Settings settings = TestSettings();
    settings.DefEventDur = 20;
    settings.DefEventInterval = 5;
    StyleDef italic = DefaultStyle();
    italic.Italic = true;
    const auto typed = [&] { return script.row(script.CurrentRow()); };
    const std::vector<std::function<void()>> commands = {
        [&] { AddEvent(script); },
        [&] { DeleteEvents(script); },
        [&] { clipboard = CopyEvents(script); },
        [&] { PasteEvents(script, clipboard, settings.LocalStyles); },
        [&] { std::ignore = SwapRows(script); },
        [&] { std::ignore = JoinEvents(script); },
        [&] { std::ignore = SplitEvent(script, {script.row(script.CurrentRow()).Text}); },
        [&] {
            GlobalReplace(script, settings,
                          {.FindText = "e", .FindScope = Scope::SelectedRows, .ReplaceText = "{\\a5}"});
        },
        [&] {
            GlobalReplace(script, settings,
                          {.FindColumn = Column::Style, .FindText = "*", .FindScope = Scope::SelectedRows});
        },
        [&] { ApplyBatchReplace(script, TestSettings().BatchReplaceList); },
        [&] {
            std::ignore = ShiftTimes(script, {script.selection(), -45});
        },
        [&] { SortIntoChronologicalOrder(script, progress); },
        [&] { std::ignore = ApplyTimerSpeed(script, 80, Scope::SelectedRows); },
        [&] { std::ignore = UseDefaultTimings(script, settings); },
        [&] { std::ignore = MakeEventsContinuous(script, settings, script.selectedEvents()); },
        [&] { std::ignore = RemoveOverlaps(script, settings, script.selectedEvents()); },
        [&] { SetEffect(script, typed(), {.kind = EffectKind::Karaoke}); },
        [&] { CancelEffect(script, typed()); },
        [&] {
            SetOverrides(script, typed(), {0, 1}, DefaultStyle(), italic);
        },
        [&] { CancelOverrides(script, typed()); },
    };

    for (unsigned seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&random](qsizetype limit) { return static_cast<int>(random() % limit); };
        const std::vector<EventRow> first = ManyEvents(30);
        Load(script, first);
        for (size_t step = 0; step < UndoHistory::Capacity; ++step) {
            const int row = below(script.EventCount() + 1);
            script.select({row, row + below(below(8) == 0 ? 40 : 2)});
            commands[below(std::ssize(commands))]();
            ExpectTrueOverlapCounts(script);
        }
        const std::vector<EventRow> last = script.events();

        while (script.history().nextUndo())
            script.undo();
        ASSERT_EQ(script.events(), first);
        ExpectTrueOverlapCounts(script);
        while (script.history().nextRedo())
            script.redo();
        ASSERT_EQ(script.events(), last);
        ExpectTrueOverlapCounts(script);
    }
}
