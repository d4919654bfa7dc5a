#include "ui/grid/navigation_commands.h"

#include "core/editing/marks.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/workspace.h"

namespace {

/// At most one of them is ticked.
constexpr struct {
    const char* item;
    FieldLock lock;
} LockItems[] = {{"mnuLock", FieldLock::CurrentField}, {"mnuLockIntoTimes", FieldLock::TimeFields}};

} // namespace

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
    for (const auto& [item, lock] : LockItems) {
        workspace_.commands.bind(item, this,
                                 [this, lock](bool ticked) { lockInto(ticked ? lock : FieldLock::None); });
    }
}

void NavigationCommands::lockInto(FieldLock lock)
{
    // The ticks are set here, once the command has gone through, and not by an item group, which would untick
    // the other item before what is typed has been entered, and leave it so were that refused.
    workspace_.panel.setLock(lock);
    for (const auto& [item, itsLock] : LockItems)
        workspace_.commands.action(item).setChecked(lock == itsLock);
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
