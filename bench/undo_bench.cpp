#include "core/document/script.h"
#include "core/timing/chrono_sort.h"
#include "core/timing/shift.h"
#include "core/timing/spacing.h"
#include "core/timing/timer_speed.h"
#include "measure.h"
#include "support/editor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>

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

/// Counts the times a widget is painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int painted = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        painted += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

/// From the key until the widget has been painted again, with all else that the same update paints.
double KeyToRepaint(Qt::Key key, QWidget& painted)
{
    constexpr int MostMilliseconds = 10'000;
    const PaintCounter counter(painted);
    QElapsedTimer waited;
    return Milliseconds([&] {
        Press(key, Qt::ControlModifier);
        waited.start();
        while (counter.painted == 0 && waited.elapsed() < MostMilliseconds)
            QCoreApplication::processEvents();
    });
}

/// Ctrl+Z and Ctrl+Y on the last of a few whole-script steps, a Shift of every row, in the real window with
/// overlap flagging on, from the key until the grid has been painted again. The floor is the recount of
/// the overlaps, as above.
void UndoRedoRepainted(benchmark::State& state)
{
    constexpr int Steps = 4;
    Editor editor;
    editor.settings.FlagOverlaps = editor.settings.FlagCollisions = true;
    std::vector<EventRow> events = ManyEvents(Events);
    std::ranges::reverse(events);
    editor.open(std::move(events));
    editor.window->resize(1024, 768);
    for (int step = 0; step < Steps; ++step)
        RunCommand(editor.script, editor.settings, step);
    QCoreApplication::processEvents();
    QWidget& grid = *editor.control<QTableView>("Grid1").viewport();

    double bestUndo = std::numeric_limits<double>::infinity();
    double bestRedo = bestUndo;
    double bestFloor = bestUndo;
    for ([[maybe_unused]] auto round : state) {
        OverlapTable recount;
        bestFloor =
            std::min(bestFloor, Milliseconds([&] { recount.RebuildOverlapTable(editor.script.events()); }));
        const double undo = KeyToRepaint(Qt::Key_Z, grid);
        const double redo = KeyToRepaint(Qt::Key_Y, grid);
        bestUndo = std::min(bestUndo, undo);
        bestRedo = std::min(bestRedo, redo);
        state.SetIterationTime((undo + redo) / 1000);
    }
    if (editor.script.history().nextRedo())
        return state.SkipWithError("The step was not redone");
    state.counters["undo_ms"] = bestUndo;
    state.counters["redo_ms"] = bestRedo;
    state.counters["floor_ms"] = bestFloor;
    state.counters["ratio"] = std::max(bestUndo, bestRedo) / bestFloor;
}

} // namespace

BENCHMARK(UndoWholeScriptSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoRedoRepainted)->Apply(FewRounds);
