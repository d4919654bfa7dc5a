#include "ui/grid/navigation_commands.h"

#include "core/editing/marks.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/workspace.h"

#include <QActionGroup>

NavigationCommands::NavigationCommands(Workspace& workspace) : workspace_(workspace)
{
    const Commands& commands = workspace.commands;
    Script& script = workspace.script;
    EventGrid& grid = workspace.grid;
    bindLocks();
    commands.bind("mnuEnterGrid", &grid, &EventGrid::enter);
    commands.bind("mnuNext", &workspace.panel, &EditPanel::GotoNextRow);
    commands.bind("mnuPrev", &workspace.panel, &EditPanel::GotoPrevRow);
    commands.bind("mnuPageUp", this, [&] { commitAndGoTo(script.CurrentRow() - grid.RowsPerPage()); });
    commands.bind("mnuPageDown", this, [&] { commitAndGoTo(script.CurrentRow() + grid.RowsPerPage()); });
    commands.bind("mnuTop", this, [&] { commitAndGoTo(0); });
    commands.bind("mnuBottom", this, [&] { commitAndGoTo(script.EventCount() - 1); });
    commands.bind("mnuMark", this, &NavigationCommands::mnuMark_Click);
    commands.bind("mnuNextMark", this, &NavigationCommands::mnuNextMark_Click);
    commands.bind("mnuClearMarks", this, [&] { ClearAllMarks(script); });
    commands.bind("mnuResetCellDimensions", this, &NavigationCommands::mnuResetCellDimensions_Click);
}

void NavigationCommands::bindLocks()
{
    auto* locks = new QActionGroup(this);
    locks->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto bind = [&](const char* item, FieldLock lock) {
        locks->addAction(&workspace_.commands.bind(item, this, [this, lock](bool ticked) {
            workspace_.panel.setLock(ticked ? lock : FieldLock::None);
        }));
    };
    bind("mnuLock", FieldLock::CurrentField);
    bind("mnuLockIntoTimes", FieldLock::TimeFields);
}

void NavigationCommands::commitAndGoTo(int row)
{
    const int events = workspace_.script.EventCount();
    if (events == 0)
        return;
    workspace_.panel.moveToRow(std::clamp(row, 0, events - 1), false);
}

void NavigationCommands::mnuMark_Click()
{
    if (workspace_.script.onNewEventRow())
        workspace_.grid.toggleNewEventMark();
    else
        ToggleMarks(workspace_.script);
}

void NavigationCommands::mnuNextMark_Click()
{
    if (const auto row = NextMarkedRow(workspace_.script))
        workspace_.panel.moveToRow(*row);
    else
        ShowMessage(&workspace_.window, "No more marks", "No marks found");
}

void NavigationCommands::mnuResetCellDimensions_Click()
{
    ResetColumnWidths(workspace_.settings);
    workspace_.grid.applySettings();
}
