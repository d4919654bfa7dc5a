#include "ui/editing/macro_commands.h"

#include "core/document/script_edit.h"
#include "core/editing/macros.h"
#include "ui/common/messages.h"
#include "ui/editing/current_row.h"
#include "ui/editing/frmBatchReplace.h"
#include "ui/editing/frmMacros.h"
#include "ui/editing/run_batch_replace.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

namespace {

QString MacroNumber(int index)
{
    return QString::number(index + 1);
}

} // namespace

MacroCommands::MacroCommands(Workspace& workspace) : workspace_(workspace)
{
    const Commands& commands = workspace.commands;
    commands.bind("mnuDefineMacros", this, &MacroCommands::mnuDefineMacros_Click);
    commands.bind("mnuDefineBatchReplace", this, &MacroCommands::mnuDefineBatchReplace_Click);
    commands.bind("mnuBatchReplace", this, &MacroCommands::mnuBatchReplace_Click);
    for (int index = 0; index < std::ssize(workspace.settings.MacroTable); ++index)
        commands.bind(qPrintable("Macro" + MacroNumber(index)), this, [this, index] { Macro_Click(index); });
}

void MacroCommands::Macro_Click(int index)
{
    const MacroDef& macro = workspace_.settings.MacroTable[index];
    if (!Report(&workspace_.window, CheckMacro(macro, workspace_.script, workspace_.settings)))
        return;

    EditPanel& panel = workspace_.panel;
    const QString description = "Macro " + MacroNumber(index);
    const auto apply = [&](EventRow& event) { ApplyMacro(macro, event, workspace_.settings.LocalStyles); };
    const std::optional<Column> column = ColumnOf(macro);
    if (column == Column::Name)
        panel.offerName(macro.Text);

    if (macro.NextRow) {
        const ScriptEdit withTheCommit(workspace_.script, description);
        ChangeRowAndPanel(workspace_, description, apply);
        return panel.GotoNextRow();
    }
    ChangeRowAndPanel(workspace_, description, apply);
    if (macro.NextField)
        panel.focusField(panel.WavTimingMode() || column == Column::Name ? Field::Text : Field::Name);
}

void MacroCommands::mnuDefineMacros_Click()
{
    frmMacros(&workspace_.window, workspace_.settings).exec();
}

void MacroCommands::mnuDefineBatchReplace_Click()
{
    frmBatchReplace(&workspace_.window, workspace_.settings).exec();
}

void MacroCommands::mnuBatchReplace_Click()
{
    RunBatchReplace(workspace_);
}
