#include "ui/shell/frmMain.h"

#include "core/settings/settings_file.h"
#include "ui/audio/audio_commands.h"
#include "ui/audio/wav_timing.h"
#include "ui/common/messages.h"
#include "ui/common/screen_fit.h"
#include "ui/editing/edit_commands.h"
#include "ui/editing/event_type_commands.h"
#include "ui/editing/find_commands.h"
#include "ui/editing/macro_commands.h"
#include "ui/editing/undo_commands.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/navigation_commands.h"
#include "ui/grid/preview_pane.h"
#include "ui/grid/workspace.h"
#include "ui/playback/genlock_commands.h"
#include "ui/playback/playback_commands.h"
#include "ui/prefs/preferences_command.h"
#include "ui/script/autosave.h"
#include "ui/script/export_commands.h"
#include "ui/script/open_commands.h"
#include "ui/script/save_commands.h"
#include "ui/shell/editor_layout.h"
#include "ui/shell/help_commands.h"
#include "ui/shell/main_toolbar.h"
#include "ui/shell/menus.h"
#include "ui/shell/shared_access_keys.h"
#include "ui/shell/window_sizer.h"
#include "ui/styles/style_commands.h"
#include "ui/timing/timing_commands.h"

#include <QCloseEvent>

/// Made in this order and destroyed in the reverse, so each may hold on to those above it.
struct frmMain::Members {
    Members(frmMain& window, Settings& settings, Script& script, Devices& devices)
        : grid(settings, script),
          panel(settings, script, grid),
          preview(settings, script, panel),
          workspace{window, Commands(window), settings, script, devices, panel, grid, preview},
          accessKeys(window)
    {
    }

    [[nodiscard]] std::optional<TimingWav> timingWav() const
    {
        const WavFile* file = wavTiming.loadedWav();
        return file ? std::optional(TimingWav{*file, wavTiming.offset()}) : std::nullopt;
    }

    EventGrid grid;
    EditPanel panel;
    PreviewPane preview;
    Workspace workspace;
    EditorLayout* regions = new EditorLayout(workspace); ///< The window owns it.
    NavigationCommands navigation{workspace};
    GenlockMenuCommands genlock{workspace};
    HelpCommands help{workspace};
    UndoCommands undo{workspace};
    EditCommands edit{workspace};
    EventTypeCommands eventTypes{workspace};
    FindCommands find{workspace};
    MacroCommands macros{workspace};
    TimingCommands timing{workspace};
    AudioCommands audio{workspace};
    WavTiming wavTiming{workspace};
    SaveCommands saving{workspace};
    OpenCommands opening{workspace, saving};
    Autosave autosave{workspace};
    StyleCommands styles{workspace};
    ExportCommands exporting{workspace, [this] { return wavTiming.selectionStart(); }};
    MainToolbar toolbar{workspace.commands};
    WindowSizer sizer{workspace.window, workspace.settings};
    ScreenFit dialogsFit;
    PreferencesCommand preferences{workspace};
    SharedAccessKeys accessKeys;
    PlaybackCommands playback{workspace, [this] { return timingWav(); }};
};

frmMain::frmMain(Settings& settings, Script& script, Devices& devices)
{
    setObjectName("frmMain");
    BuildMenus(*this, [this] { return members_->panel.enterTyped(); });
    script.setUndoEnabled(settings.UndoEnabled);
    members_ = std::make_unique<Members>(*this, settings, script, devices);

    setCentralWidget(new FittingArea("regionsArea", members_->regions));
    members_->panel.RestoreEditFocus();

    addToolBar(&members_->toolbar);
    members_->toolbar.setVisible(settings.ShowToolbar);
    setContextMenuPolicy(Qt::NoContextMenu); // It would hide the toolbar behind the settings' back.
    showScriptPath();

    members_->workspace.commands.bind("mnuExit", this, &QWidget::close);
    connect(&script, &Script::replaced, this, &frmMain::showScriptPath);
    connect(&script, &Script::pathChanged, this, &frmMain::showScriptPath);
    connect(&members_->opening, &OpenCommands::statusChanged, members_->regions, &EditorLayout::showStatus);
    connect(&members_->opening, &OpenCommands::playFrameChanged, this, &frmMain::applySettings);
    connect(&members_->playback, &PlaybackCommands::playingChanged, &members_->autosave,
            &Autosave::setSuspended);
    connect(&members_->sizer, &WindowSizer::displayChanged, this, &frmMain::ArrangeMainWindow);
    connect(&members_->sizer, &WindowSizer::screenChanged, this, &frmMain::applySettings);
    connect(&members_->audio, &AudioCommands::recordingChanged, &members_->autosave, &Autosave::setSuspended);
    connect(&members_->playback, &PlaybackCommands::playingChanged, &members_->wavTiming,
            &WavTiming::stopSound);
    connect(&members_->preferences, &PreferencesCommand::settingsChanged, this, &frmMain::applySettings);
    connect(&members_->preferences, &PreferencesCommand::windowSettingsChanged, this,
            &frmMain::ArrangeMainWindow);
}

frmMain::~frmMain() = default;

void frmMain::ArrangeMainWindow()
{
    members_->toolbar.setVisible(members_->workspace.settings.ShowToolbar);
    members_->sizer.SizeMainWindow();
    applySettings();
    members_->regions->arrange();
}

void frmMain::beginWork(const QString& scriptPath)
{
    activateWindow();
    if (!scriptPath.isEmpty())
        members_->opening.OpenScript(scriptPath);
    members_->panel.focusField(Field::Name);
}

bool frmMain::EndProgram()
{
    if (!members_->saving.offerToSave())
        return false;
    Report(this, SaveIniFile(members_->workspace.devices.folders, members_->workspace.settings));
    return true;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->setAccepted(EndProgram());
    if (event->isAccepted())
        emit closed();
}

void frmMain::applySettings()
{
    members_->grid.applySettings();
    members_->panel.applySettings();
}

void frmMain::showScriptPath()
{
    const QString& path = members_->workspace.script.ScriptPath();
    setWindowTitle("Marquill - " + (path.isEmpty() ? "Untitled" : path.trimmed().toLower()));
}
