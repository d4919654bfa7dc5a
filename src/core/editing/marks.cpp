#include "core/editing/marks.h"

#include "core/document/script_edit.h"

void ToggleMarks(Script& script)
{
    ScriptEdit edit(script, "Toggle Mark(s)");
    for (const int row : script.selectedEvents())
        edit.change(row, [](EventRow& event) { event.Marked = !event.Marked; });
}

void ClearAllMarks(Script& script)
{
    ScriptEdit edit(script, "ClearAllMarks");
    for (const int row : script.allEvents()) {
        if (script.row(row).Marked)
            edit.change(row, [](EventRow& event) { event.Marked = false; });
    }
}

std::optional<int> NextMarkedRow(const Script& script)
{
    for (const int row : RowRange{script.CurrentRow() + 1, script.EventCount() - 1}) {
        if (script.row(row).Marked)
            return row;
    }
    return std::nullopt;
}
