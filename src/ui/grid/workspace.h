#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"
#include "platform/devices.h"
#include "ui/common/commands.h"

class EditPanel;
class EventGrid;
class PreviewPane;

/// What a menu's commands work on. All of it lives as long as the main window.
struct Workspace {
    QWidget& window; ///< The parent of dialogs and messages.
    Commands commands;
    Settings& settings;
    Script& script;
    Devices& devices;
    EditPanel& panel;
    EventGrid& grid;
    PreviewPane& preview;
};
