#include "ui/editing/find_commands.h"

#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/editing/frmFind.h"
#include "ui/editing/frmReplace.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/workspace.h"

FindCommands::FindCommands(Workspace& workspace) : workspace_(workspace)
{
    workspace.commands.bind("mnuFind", this, &FindCommands::mnuFind_Click);
    workspace.commands.bind("mnuFindNext", this, &FindCommands::mnuFindNext_Click);
    workspace.commands.bind("mnuReplace", this, &FindCommands::mnuReplace_Click);
}

void FindCommands::mnuFind_Click()
{
    if (frmFind(&workspace_.window, state_, LikelyScope(workspace_.script)).exec() == QDialog::Accepted)
        goToNextMatch();
}

void FindCommands::mnuFindNext_Click()
{
    if (!state_.FindText.isEmpty())
        goToNextMatch();
}

void FindCommands::goToNextMatch()
{
    Script& script = workspace_.script;
    const auto row = FindNextRow(script, workspace_.settings, state_, script.CurrentRow());
    if (!row)
        return ShowMessage(&workspace_.window, "Pattern not found", "Find");
    script.select({*row, state_.FindScope == Scope::SelectedRows ? script.selection().last : *row});
    workspace_.grid.ShowCurrentRow();
}

void FindCommands::mnuReplace_Click()
{
    if (frmReplace(&workspace_.window, state_, LikelyScope(workspace_.script)).exec() != QDialog::Accepted)
        return;
    const qint64 count =
        WhileBusy([this] { return GlobalReplace(workspace_.script, workspace_.settings, state_); });
    if (count > 0)
        workspace_.panel.LoadEditFields();
    ShowMessage(&workspace_.window,
                count > 0 ? QString(" %1 occurrences replaced").arg(count) : "Pattern not found",
                "Global replace");
}
