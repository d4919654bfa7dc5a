#include "ui/editing/event_type_commands.h"

#include "core/document/player_commands.h"
#include "ui/editing/current_row.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

EventTypeCommands::EventTypeCommands(Workspace& workspace) : workspace_(workspace)
{
    const Commands& commands = workspace.commands;
    const auto setting = [this](EventType type) {
        return [this, type] { workspace_.panel.setEventType(type); };
    };
    commands.bind("mnuSetTypeDialogue", this, setting(EventType::Dialogue));
    commands.bind("mnuSetTypeComment", this, setting(EventType::Comment));
    commands.bind("mnuSetTypePicture", this, setting(EventType::Picture));
    commands.bind("mnuSetTypeSound", this, setting(EventType::Sound));
    commands.bind("mnuSetTypeMovie", this, setting(EventType::Movie));

    // This item has a submenu, so opening that is the only way to choose it.
    commands.bind("mnuSetTypeCommand", this, setting(EventType::Command));
    commands.bind("mnuPauseCommand", this, &EventTypeCommands::mnuPauseCommand_Click);
    commands.bind("mnuWaitForAudio", this, &EventTypeCommands::mnuWaitForAudio_Click);
    commands.bind("mnuExternalExe", this, &EventTypeCommands::mnuExternalExe_Click);
}

void EventTypeCommands::mnuPauseCommand_Click()
{
    makeCommand("Pause command", PauseCommand);
}

void EventTypeCommands::mnuWaitForAudio_Click()
{
    makeCommand("Audio trigger command", WaitForAudioCommand);
}

void EventTypeCommands::mnuExternalExe_Click()
{
    // The program to start is typed as the event's text.
    workspace_.panel.setEventType(EventType::Command);
    workspace_.panel.focusField(Field::Text);
}

void EventTypeCommands::makeCommand(const QString& description, const QString& text)
{
    ChangeRowAndPanel(workspace_, description, [&text](EventRow& event) {
        event.Type = EventType::Command;
        event.Text = text;
    });
}
