#include "core/editing/batch_replace.h"
#include "core/editing/find.h"
#include "core/editing/replace_text.h"
#include "core/timing/chrono_sort.h"
#include "core/timing/shift.h"
#include "core/timing/spacing.h"
#include "core/timing/timer_speed.h"
#include "measure.h"
#include "support/editor.h"

#include <array>
#include <functional>

namespace {

using Step = std::function<void(Editor&)>;

/// In the real window, with undo and flagging on, until the result is painted.
double CommandMilliseconds(int count, const Step& prepare, const Step& command)
{
    Editor editor;
    editor.settings.FlagOverlaps = editor.settings.FlagCollisions = true;
    editor.open(ManyEvents(count));
    prepare(editor);
    return Milliseconds([&] {
        command(editor);
        editor.window->repaint();
    });
}

/// The floor is the same work for a tenth of the events, so a ratio up to 10 is linear.
void Edit(benchmark::State& state, const Step& prepare, const Step& command)
{
    MeasureAgainstFloor(
        state, [&] { return CommandMilliseconds(100'000, prepare, command); },
        [&] { return CommandMilliseconds(10'000, prepare, command); });
}

Step Choose(const char* item)
{
    return [item](Editor& editor) { editor.choose(item); };
}

Step Then(const Step& first, const char* item)
{
    return [=](Editor& editor) {
        first(editor);
        editor.choose(item);
    };
}

void OneRow(Editor& editor)
{
    editor.script.setCurrentRow(1);
}

void TwoRows(Editor& editor)
{
    editor.script.select({1, 2});
}

void HalfTheRows(Editor& editor)
{
    editor.script.select({1, editor.script.EventCount() / 2});
}

void Reversed(Editor& editor)
{
    const auto& events = editor.script.events();
    Load(editor.script, {events.rbegin(), events.rend()});
}

void ShortDefaults(Editor& editor)
{
    editor.settings.DefEventDur = 20;
    editor.settings.DefEventInterval = editor.settings.MinDuration = 5;
    editor.settings.ContinuousInterval = 8;
}

template <typename T>
void MustSucceed(const Result<T>& result)
{
    if (!result)
        qFatal("%s", qPrintable(result.error().text));
}

void Replace(Editor& editor)
{
    GlobalReplace(editor.script, editor.settings, {.FindText = "ferry", .ReplaceText = "night train"});
}

void BatchReplace(Editor& editor)
{
    ApplyBatchReplace(editor.script, editor.settings.BatchReplaceList);
}

/// A pair that swaps two letters takes each a through every b before it, one replacement a step: a cell of
/// as many of each makes (length / 2)² replacements. The floor is a cell a tenth as long, so a ratio of 100
/// grows as the replacements do.
void SwapThroughOneCell(benchmark::State& state)
{
    const auto milliseconds = [](qsizetype length) {
        Script script;
        Load(script, {Dialogue(0, 100, QString(length / 2, u'b') + QString(length / 2, u'a'))});
        const std::array pairs = {ReplacePair{"ba", "ab"}};
        return Milliseconds([&] { ApplyBatchReplace(script, pairs); });
    };
    MeasureAgainstFloor(
        state, [&] { return milliseconds(30'000); }, [&] { return milliseconds(3'000); });
}
BENCHMARK(SwapThroughOneCell)->Apply(FewRounds);

/// A pair that never settles grows a cell until the bound on its length stops it; this one takes some 300,000
/// replacements to reach 1,000,000 characters. The floor is a bound a tenth as long, so a ratio of 10 is
/// linear.
void GrowToTheBound(benchmark::State& state)
{
    const auto milliseconds = [](qsizetype longest) {
        QString text = "baaabaabaa";
        return Milliseconds([&] {
            benchmark::DoNotOptimize(ReplaceUntilGone(text, {"aba", "baab"}, longest));
        });
    };
    MeasureAgainstFloor(
        state, [&] { return milliseconds(LongestReplacedText); },
        [&] { return milliseconds(LongestReplacedText / 10); });
}
BENCHMARK(GrowToTheBound)->Apply(FewRounds);

void Sort(Editor& editor)
{
    Progress unheard;
    SortIntoChronologicalOrder(editor.script, unheard);
}

void ShiftAll(Editor& editor)
{
    MustSucceed(ShiftTimes(editor.script, {editor.script.allEvents(), OneSecond}));
}

void ApplySpeed(Editor& editor)
{
    MustSucceed(ApplyTimerSpeed(editor.script, 104, Scope::AllRows));
}

void DefaultTimings(Editor& editor)
{
    MustSucceed(UseDefaultTimings(editor.script, editor.settings));
}

void MakeContinuous(Editor& editor)
{
    MustSucceed(MakeEventsContinuous(editor.script, editor.settings, editor.script.allEvents()));
}

void CutOverlaps(Editor& editor)
{
    MustSucceed(RemoveOverlaps(editor.script, editor.settings, editor.script.allEvents()));
}

// The script is loaded without room to spare, so the first row added moves all the others to a larger block.
BENCHMARK_CAPTURE(Edit, FirstAdd, OneRow, Choose("mnuAdd"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, Add, Then(OneRow, "mnuAdd"), Choose("mnuAdd"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, Delete, OneRow, Choose("mnuDelete"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, Split, Then(OneRow, "mnuSplit"), Choose("mnuSplit"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, Join, TwoRows, Choose("mnuJoin"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, UndoAdd, Then(OneRow, "mnuAdd"), Choose("mnuUndo"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, UndoDelete, Then(OneRow, "mnuDelete"), Choose("mnuUndo"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, UndoSplit, Then(OneRow, "mnuSplit"), Choose("mnuUndo"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, UndoJoin, Then(TwoRows, "mnuJoin"), Choose("mnuUndo"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, CutHalf, HalfTheRows, Choose("mnuCut"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, PasteHalf, Then(HalfTheRows, "mnuCopy"), Choose("mnuPaste"))->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, Replace, OneRow, Replace)->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, BatchReplace, OneRow, BatchReplace)->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, Sort, Reversed, Sort)->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, Shift, OneRow, ShiftAll)->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, TimerSpeed, OneRow, ApplySpeed)->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, DefaultTimings, ShortDefaults, DefaultTimings)->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, MakeContinuous, ShortDefaults, MakeContinuous)->Apply(FewRounds);
BENCHMARK_CAPTURE(Edit, RemoveOverlaps, ShortDefaults, CutOverlaps)->Apply(FewRounds);

} // namespace
