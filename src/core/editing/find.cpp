#include "core/editing/find.h"

#include "core/document/script_edit.h"
#include "core/editing/replace_text.h"

namespace {

RowRange RowsInScope(const Script& script, Scope scope)
{
    return scope == Scope::AllRows ? script.allEvents() : script.selectedEvents();
}

QString& ReplacedCell(EventRow& row, Column column)
{
    return column == Column::Style ? row.Style : column == Column::Name ? row.Name : row.Text;
}

} // namespace

std::optional<int> FindNextRow(const Script& script, const FindState& state, int FindRow)
{
    for (const int row : RowRange{FindRow + 1, RowsInScope(script, state.FindScope).last}) {
        const QString cell = CellText(script.row(row), state.FindColumn);
        const bool contains =
            !cell.isEmpty() && cell.contains(state.FindText, Sensitivity(state.FindMatchCase));
        if (contains != state.FindNot)
            return row;
    }
    return std::nullopt;
}

Result<void> CheckReplacement(const FindState& state)
{
    if (state.FindText.compare(state.ReplaceText, Sensitivity(state.FindMatchCase)) == 0) {
        return Fail(state.FindMatchCase ? "Case-sensitive search string is identical to replacement string"
                                        : "Case-insensitive search string is identical to replacement string",
                    {}, Severity::Plain);
    }
    if (state.FindColumn != Column::Text && state.ReplaceText.contains(u','))
        return Fail("Sorry, Styles and Names cannot have commas in them", "Global replace");
    return {};
}

qint64 GlobalReplace(Script& script, const FindState& state)
{
    const ReplacePair pair{state.FindText, state.ReplaceText, state.FindMatchCase, state.ReplaceWholeField};
    qint64 count = 0;
    ScriptEdit edit(script, "Global Replace");
    for (const int row : RowsInScope(script, state.FindScope))
        edit.change(
            row, [&](EventRow& event) { count += ReplaceOnce(ReplacedCell(event, state.FindColumn), pair); });
    return count;
}
