#include "ui/editing/undo_commands.h"

#include "ui/common/hourglass.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

namespace {

void Offer(QAction& item, const QString& caption, const UndoStep* step)
{
    item.setEnabled(step != nullptr);
    item.setText(step ? caption + ' ' + step->Desc : caption);
    item.setToolTip(item.text().remove(u'&'));
}

} // namespace

UndoCommands::UndoCommands(Workspace& workspace) : workspace_(workspace)
{
    workspace.commands.bind("mnuUndo", this, &UndoCommands::mnuUndo_Click);
    workspace.commands.bind("mnuRedo", this, &UndoCommands::mnuRedo_Click);
    connect(&workspace.script, &Script::historyChanged, this, &UndoCommands::UpdateUndoMenus);
    connect(&workspace.script, &Script::replaced, this, &UndoCommands::UpdateUndoMenus);
    UpdateUndoMenus();
}

void UndoCommands::mnuUndo_Click()
{
    const Hourglass busy;
    workspace_.script.undo();
    workspace_.panel.LoadEditFields();
}

void UndoCommands::mnuRedo_Click()
{
    const Hourglass busy;
    workspace_.script.redo();
    workspace_.panel.LoadEditFields();
}

void UndoCommands::UpdateUndoMenus()
{
    const UndoHistory& history = workspace_.script.history();
    Offer(workspace_.commands.action("mnuUndo"), "&Undo", history.nextUndo());
    Offer(workspace_.commands.action("mnuRedo"), "Re&do", history.nextRedo());
}
