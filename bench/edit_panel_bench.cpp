#include "measure.h"

#include "support/editor.h"
#include "ui/grid/edit_panel.h"

#include <QCoreApplication>

namespace {

/// The editor on a long script. Its floor is one repaint of the window.
struct LongScript : Editor {
    LongScript()
    {
        open(ManyEvents(100'000));
        window->resize(1024, 768);
        panel().moveToRow(50'000);
    }

    EditPanel& panel() const { return control<EditPanel>("Frame1"); }

    /// From the key to the end of the painting that it asks for.
    static double timeKey(Qt::Key key)
    {
        QCoreApplication::sendPostedEvents();
        return Milliseconds([key] {
            Press(key);
            QCoreApplication::sendPostedEvents();
        });
    }

    template <typename Work>
    void measure(benchmark::State& state, Work&& work) const
    {
        MeasureAgainstFloor(state, work, [this] { return Milliseconds([this] { window->grab(); }); });
    }
};

void KeyInTextField(benchmark::State& state)
{
    const LongScript editor;
    editor.panel().focusField(Field::Text);
    editor.measure(state, [] { return LongScript::timeKey(Qt::Key_X); });
}
BENCHMARK(KeyInTextField)->Apply(FewRounds);

void CommitAndMoveOn(benchmark::State& state)
{
    const LongScript editor;
    editor.choose("mnuLock");
    editor.panel().focusField(Field::End);
    editor.measure(state, [] {
        Press(Qt::Key_Plus);
        return LongScript::timeKey(Qt::Key_Return);
    });
}
BENCHMARK(CommitAndMoveOn)->Apply(FewRounds);

void StartForTenThousandRows(benchmark::State& state)
{
    LongScript editor;
    editor.script.select({50'000, 59'999});
    editor.panel().focusField(Field::Start);
    editor.measure(state, [] {
        Press(Qt::Key_Minus);
        return LongScript::timeKey(Qt::Key_Return);
    });
}
BENCHMARK(StartForTenThousandRows)->Apply(FewRounds);

} // namespace
