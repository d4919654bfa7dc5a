#include "ui/audio/audio_commands.h"

#include "ui/audio/frmRecord.h"
#include "ui/audio/frmTriggerPlayback.h"
#include "ui/grid/workspace.h"

AudioCommands::AudioCommands(Workspace& workspace) : workspace_(workspace)
{
    workspace.commands.bind("mnuRecord", this, &AudioCommands::mnuRecord_Click);
    workspace.commands.bind("mnuSetSoundTrigger", this, &AudioCommands::mnuSetSoundTrigger_Click);
}

void AudioCommands::mnuRecord_Click()
{
    frmRecord dialog(&workspace_.window, workspace_.settings, workspace_.devices);
    connect(&dialog, &frmRecord::recordingChanged, this, &AudioCommands::recordingChanged);
    dialog.exec();
}

void AudioCommands::mnuSetSoundTrigger_Click()
{
    frmTriggerPlayback(&workspace_.window, workspace_.settings, workspace_.devices).exec();
}
