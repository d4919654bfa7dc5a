#include "ui/editing/current_row.h"

#include "core/document/script_edit.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

void ChangeRowAndPanel(Workspace& workspace, const QString& description,
                       const std::function<void(EventRow&)>& change)
{
    Script& script = workspace.script;
    const int row = script.CurrentRow();
    EventRow typed = workspace.panel.typedRow();
    EventRow stored = script.row(row).hasTimes() ? script.row(row) : typed;
    change(typed);
    change(stored);
    ScriptEdit(script, description).set(row, std::move(stored));
    workspace.panel.showRow(typed);
}
