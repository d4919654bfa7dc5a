#include "core/editing/find.h"

#include "core/document/script_edit.h"
#include "core/editing/replace_text.h"
#include "core/editing/shown_cell.h"
#include "core/editing/text_cells.h"

void FindState::searchFor(const QString& text, bool matchCase)
{
    // A few capitals have no small form that a search would take for the same letter.
    const QString small = text.toLower();
    FindText = matchCase || small.compare(text, Qt::CaseInsensitive) != 0 ? text : small;
    FindMatchCase = matchCase;
}

std::optional<int> FindNextRow(const Script& script, const Settings& settings, const FindState& state,
                               int FindRow)
{
    for (const int row : RowRange{FindRow + 1, RowsInScope(script, state.FindScope).last}) {
        const QString cell = ShownCell(script, settings, row, state.FindColumn);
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

qint64 GlobalReplace(Script& script, const Settings& settings, const FindState& state)
{
    const ReplacePair pair{state.FindText, state.ReplaceText, state.FindMatchCase, state.ReplaceWholeField};
    qint64 count = 0;
    ScriptEdit edit(script, "Global Replace");
    for (const int row : RowsInScope(script, state.FindScope))
        edit.change(row, [&](EventRow& event) {
            const int replaced = ReplaceOnce(TextCell(event, state.FindColumn), pair);
            count += replaced;
            if (replaced > 0 && state.FindColumn == Column::Style)
                event.Style = StyleCell(event.Style, settings.LocalStyles);
        });
    return count;
}
