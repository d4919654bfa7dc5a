#include "ui/prefs/preferences_command.h"

#include "core/settings/display_modes.h"
#include "ui/grid/workspace.h"
#include "ui/prefs/frmOptions.h"

#include <QScreen>

PreferencesCommand::PreferencesCommand(Workspace& workspace) : workspace_(workspace)
{
    workspace.commands.bind("mnuPreferences", this, &PreferencesCommand::mnuPreferences_Click);
}

void PreferencesCommand::mnuPreferences_Click()
{
    Settings& settings = workspace_.settings;
    const Settings before = settings;

    frmOptions dialog(workspace_, OptionsPage_);
    if (dialog.exec() == QDialog::Accepted) {
        EnableChosenModes(settings);
        workspace_.script.setUndoEnabled(settings.UndoEnabled);
    }
    OptionsPage_ = dialog.shownPage();
    FitPlayFrameToScreen(settings, workspace_.window.screen()->size());

    if (settings.ShowToolbar != before.ShowToolbar || settings.ScrnSize != before.ScrnSize)
        emit windowSettingsChanged();
    else
        emit settingsChanged();
}
