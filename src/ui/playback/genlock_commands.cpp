#include "ui/playback/genlock_commands.h"

#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"
#include "ui/playback/frmGenlockCommand.h"
#include "ui/playback/frmGenlockControl.h"

GenlockMenuCommands::GenlockMenuCommands(Workspace& workspace) : workspace_(workspace)
{
    const Commands& commands = workspace.commands;
    commands.bind("mnuMultigen2", this, &GenlockMenuCommands::mnuMultigen2_Click);
    commands.bind("mnuOtherGenlock", this, &GenlockMenuCommands::mnuOtherGenlock_Click);
    commands.bind("mnuGenlockCmd", this, &GenlockMenuCommands::mnuGenlockCmd_Click);
    commands.bind("mnuDirectControl", this, &GenlockMenuCommands::mnuDirectControl_Click);
    showChosenGenlock();

    // Devices that the program cannot drive.
    commands.bind("mnuGLock", this, &GenlockMenuCommands::unsupportedGenlock_Click).setEnabled(false);
    commands.bind("mnuPixelock", this, &GenlockMenuCommands::unsupportedGenlock_Click).setEnabled(false);
    commands.bind("mnuVCRLDsetup", this, &GenlockMenuCommands::mnuVCRLDsetup_Click).setEnabled(false);
}

void GenlockMenuCommands::mnuMultigen2_Click()
{
    workspace_.settings.Multigen2 = true;
    showChosenGenlock();
}

void GenlockMenuCommands::mnuOtherGenlock_Click()
{
    workspace_.settings.Multigen2 = false;
    showChosenGenlock();
}

void GenlockMenuCommands::mnuGenlockCmd_Click()
{
    EditPanel& panel = workspace_.panel;
    EventRow event = panel.typedRow();
    frmGenlockCommand dialog(&workspace_.window, FindGenlockCommand(event.Text));
    if (dialog.exec() != QDialog::Accepted)
        return;
    event.Type = EventType::Command;
    event.Text = GenlockEventText(dialog.chosen());
    panel.showRow(event);
    panel.EnterGridDetails("Insert Genlock Command");
}

void GenlockMenuCommands::mnuDirectControl_Click()
{
    frmGenlockControl(&workspace_.window, workspace_.devices).exec();
}

void GenlockMenuCommands::mnuVCRLDsetup_Click()
{
    ShowMessage(&workspace_.window, "No VCR or laserdisc player is supported.", {}, Severity::Information);
}

void GenlockMenuCommands::unsupportedGenlock_Click()
{
    ShowMessage(&workspace_.window, "mada mada!");
}

void GenlockMenuCommands::showChosenGenlock()
{
    const Commands& commands = workspace_.commands;
    const bool driven = workspace_.settings.Multigen2;
    commands.action("mnuMultigen2").setChecked(driven);
    commands.action("mnuOtherGenlock").setChecked(!driven);
    commands.action("mnuGenlockCmd").setEnabled(driven);
    commands.action("mnuDirectControl").setEnabled(driven);
}
