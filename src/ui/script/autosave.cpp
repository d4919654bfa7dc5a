#include "ui/script/autosave.h"

#include "ui/common/messages.h"
#include "ui/grid/workspace.h"
#include "ui/script/saving.h"

namespace {

constexpr std::chrono::seconds Tick(1);
constexpr int TicksBetweenSaves = 600;

} // namespace

Autosave::Autosave(Workspace& workspace) : workspace_(workspace), Timer1(&workspace.window)
{
    Timer1.setObjectName("Timer1");
    Timer1.setInterval(Tick);
    connect(&Timer1, &QTimer::timeout, this, &Autosave::Timer1_Timer);
    workspace.commands.bind("mnuAutoSave", this, &Autosave::mnuAutoSave_Click)
        .setChecked(workspace.settings.Autosave);
    switchTimer();
}

void Autosave::setSuspended(bool suspended)
{
    suspended_ = suspended;
    switchTimer();
}

void Autosave::mnuAutoSave_Click(bool on)
{
    workspace_.settings.Autosave = on;
    switchTimer();
    if (on)
        ShowMessage(&workspace_.window,
                    "Every ten minutes, the current script will be saved as\r" + path() +
                        "\r\rAutosave is disabled during script playback",
                    "Auto save enabled");
}

void Autosave::Timer1_Timer()
{
    if (++AutosaveTicks <= TicksBetweenSaves)
        return;
    AutosaveTicks = 0;

    // Stopped, so that messages about a failure do not pile up while nobody is there to answer them.
    Timer1.stop();
    WriteScriptCopy(workspace_, path());
    switchTimer();
}

void Autosave::switchTimer()
{
    if (workspace_.settings.Autosave && !suspended_)
        Timer1.start();
    else
        Timer1.stop();
}

QString Autosave::path() const
{
    return workspace_.devices.folders.writable("autosave.mql");
}
