#include "ui/script/export_commands.h"

#include "ui/common/messages.h"
#include "ui/grid/workspace.h"
#include "ui/script/frmBatchConvert.h"

namespace {

void BringUp(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

ExportCommands::ExportCommands(Workspace& workspace, WavSelectionStart wavSelectionStart)
    : workspace_(workspace),
      wavSelectionStart_(std::move(wavSelectionStart))
{
    workspace.commands.bind("mnuBatch", this, &ExportCommands::mnuBatch_Click);
    workspace.commands.bind("mnuSaveAsText", this, &ExportCommands::mnuSaveAsText_Click);
    workspace.commands.bind("mnuSaveVantacap", this, &ExportCommands::mnuSaveVantacap_Click);
    workspace.commands.bind("mnuAutoRampShift", this, &ExportCommands::mnuAutoRampShift_Click);
}

void ExportCommands::mnuBatch_Click()
{
    frmBatchConvert(&workspace_.window, workspace_.settings, workspace_.devices).exec();
}

void ExportCommands::mnuSaveAsText_Click()
{
    if (!textWindow_)
        textWindow_ = std::make_unique<frmSaveText>(workspace_);
    BringUp(*textWindow_);
}

void ExportCommands::mnuSaveVantacap_Click()
{
    showRampWindow(frmSaveVantacap::Mode::Export, "Cannot save");
}

void ExportCommands::mnuAutoRampShift_Click()
{
    showRampWindow(frmSaveVantacap::Mode::Retime, "Cannot auto ramp/shift");
}

void ExportCommands::showRampWindow(frmSaveVantacap::Mode mode, const QString& refusalTitle)
{
    if (workspace_.script.EventCount() == 0)
        return ShowError(&workspace_.window, {"The grid is empty", refusalTitle});

    // A window that was closed starts afresh; one that is still open keeps its times.
    if (!rampWindow_ || !rampWindow_->isVisible())
        rampWindow_ = std::make_unique<frmSaveVantacap>(workspace_, wavSelectionStart_);
    rampWindow_->setMode(mode);
    BringUp(*rampWindow_);
}
