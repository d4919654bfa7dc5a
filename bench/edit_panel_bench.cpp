#include "measure.h"

#include "support/editor.h"
#include "ui/grid/edit_panel.h"

#include <QCoreApplication>

namespace {

struct Keystroke {
    Field field;
    int selectedRows;
    Qt::Key change; ///< Pressed first, and not timed.
    Qt::Key timed;
};

void PressAndPaint(Qt::Key key)
{
    Press(key);
    QCoreApplication::sendPostedEvents();
}

double TimeInScript(const Keystroke& stroke, int events)
{
    Editor editor;
    editor.open(ManyEvents(events));
    editor.window->resize(1024, 768);
    editor.choose("mnuLock");
    auto& panel = editor.control<EditPanel>("Frame1");
    const int first = (events - stroke.selectedRows) / 2;
    panel.moveToRow(first);
    editor.script.select({first, first + stroke.selectedRows - 1});
    panel.focusField(stroke.field);
    PressAndPaint(stroke.change);
    return Milliseconds([&] { PressAndPaint(stroke.timed); });
}

/// In a script of 100,000 events. The floor is the same in one that is little more than the selection.
void EditPanelKey(benchmark::State& state, const Keystroke& stroke)
{
    MeasureAgainstFloor(
        state, [&] { return TimeInScript(stroke, 100'000); },
        [&] { return TimeInScript(stroke, stroke.selectedRows + 100); });
}
BENCHMARK_CAPTURE(EditPanelKey, TypeAndPreview, {Field::Text, 1, Qt::Key_X, Qt::Key_Y})->Apply(FewRounds);
BENCHMARK_CAPTURE(EditPanelKey, CommitAndMoveOn, {Field::End, 1, Qt::Key_Plus, Qt::Key_Return})
    ->Apply(FewRounds);
BENCHMARK_CAPTURE(EditPanelKey, StartOfManyRows, {Field::Start, 10'000, Qt::Key_Minus, Qt::Key_Return})
    ->Apply(FewRounds);

} // namespace
