#include "core/document/script.h"
#include "core/timing/chrono_sort.h"
#include "core/timing/shift.h"
#include "core/timing/spacing.h"
#include "core/timing/timer_speed.h"
#include "measure.h"
#include "support/scripts.h"

#include <malloc.h>

#include <functional>

namespace {

constexpr int Events = 100'000;
constexpr int Steps = 100;
constexpr double GoalBytesPerChangedRow = 20;

size_t HeapBytes()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// The whole-script commands, by turns, ending on a shift; the script starts in reverse order, so that the
/// first sort moves every row.
void RunCommand(Script& script, const Settings& settings, int step)
{
    const std::function<void()> commands[] = {
        [&] {
            Progress unheard;
            SortIntoChronologicalOrder(script, unheard);
        },
        [&] { std::ignore = ApplyTimerSpeed(script, 104, Scope::AllRows); },
        [&] { std::ignore = MakeEventsContinuous(script, settings, script.allEvents()); },
        [&] {
            std::ignore = ShiftTimes(script, {script.allEvents(), OneSecond});
        },
    };
    commands[step % std::size(commands)]();
}

int ChangedRows(const std::vector<EventRow>& before, const std::vector<EventRow>& after)
{
    int changed = 0;
    for (size_t row = 0; row < before.size(); ++row)
        changed += before[row] != after[row] ? 1 : 0;
    return changed;
}

/// The memory that a hundred whole-script steps add to the undo history, for each row that they changed,
/// against the goal; and the time that undoing and redoing the last one takes, against a recount of the
/// overlaps, which each of them needs.
void UndoWholeScriptSteps(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        const Settings settings = TestSettings();
        Script script;
        script.setUndoEnabled(true);
        std::vector<EventRow> events = ManyEvents(Events);
        std::ranges::reverse(events);
        Load(script, std::move(events));

        qint64 changedRows = 0;
        qint64 added = 0;
        for (int step = 0; step < Steps; ++step) {
            const std::vector<EventRow> before = script.events();
            const size_t heapBefore = HeapBytes();
            RunCommand(script, settings, step);
            added += static_cast<qint64>(HeapBytes()) - static_cast<qint64>(heapBefore);
            changedRows += ChangedRows(before, script.events());
        }
        const double undo = Milliseconds([&] { script.undo(); });
        const double redo = Milliseconds([&] { script.redo(); });
        OverlapTable recount;
        const double floor = Milliseconds([&] { recount.RebuildOverlapTable(script.events()); });

        const double perRow = static_cast<double>(added) / static_cast<double>(changedRows);
        state.counters["history_MB"] = static_cast<double>(added) / 1e6;
        state.counters["kept_MB"] = static_cast<double>(script.history().memory()) / 1e6;
        state.counters["bytes_per_changed_row"] = perRow;
        state.counters["goal_bytes"] = GoalBytesPerChangedRow;
        state.counters["ratio"] = perRow / GoalBytesPerChangedRow;
        state.counters["undo_ms"] = undo;
        state.counters["redo_ms"] = redo;
        state.counters["floor_ms"] = floor;
        state.counters["undo_ratio"] = std::max(undo, redo) / floor;
    }
}

} // namespace

BENCHMARK(UndoWholeScriptSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
