#include "core/document/script_edit.h"

ScriptEdit::ScriptEdit(Script& script, const QString& description) : script_(script)
{
    script_.beginEdit(description);
}

ScriptEdit::ScriptEdit(Script& script, WithoutUndoStep) : script_(script), undoable_(false)
{
    script_.beginEdit({});
}

ScriptEdit::~ScriptEdit()
{
    script_.endEdit(undoable_);
}

void ScriptEdit::set(int row, EventRow event)
{
    const bool appends = row == script_.EventCount();
    if (!appends && event == script_.row(row))
        return;
    Splice change{.row = row, .count = appends ? 0 : 1};
    change.Saved.push_back(std::move(event));
    script_.splice(std::move(change));
}

void ScriptEdit::keep(int row)
{
    script_.splice({.row = row, .count = 1, .Saved = {script_.row(row)}});
}

void ScriptEdit::insert(int row, std::vector<EventRow> events)
{
    if (!events.empty())
        script_.splice({.row = row, .count = 0, .Saved = std::move(events)});
}

void ScriptEdit::remove(RowRange rows)
{
    if (!rows.empty())
        script_.splice({.row = rows.first, .count = rows.count()});
}
