#include "ui/playback/playback_commands.h"

#include "core/playback/joypad.h"
#include "core/playback/playback_run.h"
#include "ui/common/frmGauge.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/common/questions.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/workspace.h"
#include "ui/playback/frmSubtitle.h"
#include "ui/playback/start_prompt.h"

#include <QScreen>

/// What lives for the length of one run.
struct PlaybackCommands::Session {
    Session(CompiledScript compiled, const RunOptions& options, Workspace& workspace)
        : run(std::move(compiled), options, workspace.settings, workspace.devices),
          window(run, workspace.window.screen(), *workspace.devices.clock)
    {
    }

    PlaybackRun run;
    frmSubtitle window;
    std::optional<Joypad> joypad;
};

PlaybackCommands::PlaybackCommands(Workspace& workspace, TimingWavSource timingWav)
    : workspace_(workspace),
      timingWav_(std::move(timingWav))
{
    workspace.commands.bind("mnuPlay", this, &PlaybackCommands::mnuPlay_Click);
    workspace.commands.bind("mnuDirectSelectedRow", this, &PlaybackCommands::mnuDirectSelectedRow_Click);
    workspace.commands.bind("mnuEditPlay", this, &PlaybackCommands::mnuEditPlay_Click);
    workspace.commands.bind("mnuSelectedRow", this, &PlaybackCommands::mnuSelectedRow_Click);
}

PlaybackCommands::~PlaybackCommands() = default;

void PlaybackCommands::mnuPlay_Click()
{
    PlayScript(PlayMode::Play, false);
}

void PlaybackCommands::mnuDirectSelectedRow_Click()
{
    PlayScript(PlayMode::Play, true);
}

void PlaybackCommands::mnuEditPlay_Click()
{
    PlayScript(PlayMode::Edit, false);
}

void PlaybackCommands::mnuSelectedRow_Click()
{
    PlayScript(PlayMode::Edit, true);
}

void PlaybackCommands::PlayScript(PlayMode mode, bool fromSelectedRow)
{
    if (session_)
        return;
    if (auto compiled =
            compile(fromSelectedRow ? std::optional(workspace_.script.CurrentRow()) : std::nullopt))
        openWindow(std::move(*compiled), mode);
}

std::optional<CompiledScript> PlaybackCommands::compile(std::optional<int> startRow)
{
    auto compiled = [&] {
        const Hourglass hourglass;
        frmGauge gauge(&workspace_.window);
        const CompileOptions options{startRow, !workspace_.devices.sound->PeakMeters().isEmpty()};
        return CompileScript(workspace_.script, workspace_.settings, workspace_.devices.folders, options,
                             gauge);
    }();
    if (!compiled) {
        if (const std::optional<int> row = compiled.error().row) {
            workspace_.script.setCurrentRow(*row);
            workspace_.grid.ShowCurrentRow();
        }
        ShowError(&workspace_.window, compiled.error().failure);
        return std::nullopt;
    }
    for (const Failure& warning : compiled->warnings)
        ShowError(&workspace_.window, warning);
    return std::move(*compiled);
}

void PlaybackCommands::openWindow(CompiledScript compiled, PlayMode mode)
{
    const RunOptions options{.mode = mode,
                             .ClockSpeed = workspace_.script.header().ClockSpeed,
                             .refreshRate = workspace_.window.screen()->refreshRate(),
                             .sections = workspace_.settings.PlayWavSections ? timingWav_() : std::nullopt};
    emit playingChanged(true);
    {
        const Hourglass hourglass;
        session_ = std::make_unique<Session>(std::move(compiled), options, workspace_);
    }
    PlaybackRun& run = session_->run;
    frmSubtitle& window = session_->window;
    if (run.state() == PlayState::Stopped)
        return returnToEditor();

    // Queued, so that the run has finished its step before it is destroyed.
    connect(&run, &PlaybackRun::stateChanged, this, [this, &run] {
        if (run.state() == PlayState::Stopped)
            QMetaObject::invokeMethod(this, &PlaybackCommands::returnToEditor, Qt::QueuedConnection);
    });
    connect(&run, &PlaybackRun::warning, &window, [&window](const Failure& failure) {
        auto* box =
            new QMessageBox(QMessageBox::Warning, ProgramTitle, failure.text, QMessageBox::Ok, &window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    window.showFullScreen();
    workspace_.window.hide();
    auto* prompt = new StartPrompt(workspace_.settings, &window);
    connect(prompt, &QDialog::finished, &run, [this, mode] { begin(mode); });
    prompt->open();
}

void PlaybackCommands::begin(PlayMode mode)
{
    session_->window.activateWindow();
    if (workspace_.settings.JoypadEnabled && mode == PlayMode::Edit)
        session_->joypad.emplace(*workspace_.devices.joystick, workspace_.settings, session_->run);
    session_->run.begin();
}

void PlaybackCommands::returnToEditor()
{
    const PlaybackRun& run = session_->run;
    QWidget* front = session_->window.isVisible() ? &session_->window : &workspace_.window;
    session_->joypad.reset();
    for (const Failure& message : run.endMessages())
        ShowError(front, message);
    if (run.PlaybackChanged() && Ask(front, Questions::SaveEditModeChanges) == Answer::Yes) {
        const Hourglass hourglass;
        run.saveChanges(workspace_.script);
    }

    workspace_.window.show();
    workspace_.script.setCurrentRow(run.lastRow());
    workspace_.grid.ShowCurrentRow();
    session_.reset();
    workspace_.window.activateWindow();
    emit playingChanged(false);
}
