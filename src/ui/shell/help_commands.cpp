#include "ui/shell/help_commands.h"

#include "platform/file_association.h"
#include "ui/common/messages.h"
#include "ui/grid/workspace.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmHelp.h"

HelpCommands::HelpCommands(Workspace& workspace) : workspace_(workspace)
{
    const Commands& commands = workspace.commands;
    commands.bind("mnuHelpIntro", this, &HelpCommands::mnuHelpIntro_Click);
    commands.bind("mnuHelpContents", this, &HelpCommands::mnuHelpContents_Click);
    commands.bind("mnuHelpOptimise", this, &HelpCommands::mnuHelpOptimise_Click);
    commands.bind("mnuAbout", this, &HelpCommands::mnuAbout_Click);
    commands.bind("mnuAssociate", this, &HelpCommands::mnuAssociate_Click);
}

void HelpCommands::mnuHelpIntro_Click()
{
    viewer().showPage("introduction.html");
}

void HelpCommands::mnuHelpContents_Click()
{
    viewer().showPage(frmHelp::ContentsPage);
}

void HelpCommands::mnuHelpOptimise_Click()
{
    viewer().showPage("performance.html");
}

void HelpCommands::mnuAbout_Click()
{
    frmAbout(&workspace_.window, *workspace_.devices.processes).exec();
}

void HelpCommands::mnuAssociate_Click()
{
    AssociateFileType(workspace_.devices, *this, [this](const Result<void>& outcome) {
        if (Report(&workspace_.window, outcome))
            ShowMessage(&workspace_.window,
                        "Marquill is now associated with .mql files. Double-clicking a .mql file\r"
                        "in Explorer or My Computer will launch Marquill and load the file.");
    });
}

frmHelp& HelpCommands::viewer()
{
    if (!viewer_)
        viewer_ = new frmHelp(&workspace_.window, workspace_.devices.folders.shipped("Help"));
    return *viewer_;
}
