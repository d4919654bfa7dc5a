#include "core/editing/row_commands.h"

#include "core/document/script_edit.h"

#include <algorithm>
#include <array>

namespace {

void InsertAtCurrentRow(Script& script, const QString& description, std::span<const EventRow> events)
{
    ScriptEdit edit(script, description);
    edit.insertCopies(script.CurrentRow(), events);
    script.setCurrentRow(script.CurrentRow());
}

} // namespace

void AddEvent(Script& script)
{
    InsertAtCurrentRow(script, "New Grid Row", std::array{EventRow()});
}

void DeleteEvents(Script& script)
{
    if (script.onNewEventRow())
        return;
    const RowRange rows = script.selectedEvents();
    ScriptEdit edit(script, "Delete Row(s)");
    edit.remove(rows);
    if (script.EventCount() == 0)
        edit.set(0, {});
    script.setCurrentRow(std::min(rows.first, script.EventCount() - 1));
}

std::vector<EventRow> CopyEvents(const Script& script)
{
    std::vector<EventRow> copies;
    copies.reserve(script.selection().count());
    for (const int row : script.selection())
        copies.push_back(script.row(row));
    return copies;
}

void PasteEvents(Script& script, std::span<const EventRow> events, std::span<const StyleDef> library)
{
    // Copied only where a cell changes: most name their style as they did.
    std::vector<EventRow> renamed;
    for (size_t row = 0; row < events.size(); ++row) {
        QString cell = StyleCell(events[row].Style, library);
        if (cell == events[row].Style)
            continue;
        if (renamed.empty())
            renamed.assign(events.begin(), events.end());
        renamed[row].Style = std::move(cell);
    }
    if (!events.empty())
        InsertAtCurrentRow(script, "Paste Row(s)", renamed.empty() ? events : renamed);
}

Result<void> SwapRows(Script& script)
{
    if (script.onNewEventRow())
        return {};
    const RowRange rows = script.selection();
    if (rows.count() != 2)
        return Fail("Highlight the two adjacent rows you want to swap", "Swap two rows");

    EventRow upper = script.row(rows.first);
    ScriptEdit edit(script, "Swap Rows");
    edit.set(rows.first, script.row(rows.last));
    edit.set(rows.last, std::move(upper));
    return {};
}
