#pragma once

#include "ui/script/frmSaveText.h"
#include "ui/script/frmSaveVantacap.h"

#include <memory>

/// File > Batch Script Convert, Save as Text or CSV and Save Vantacap File, and Timing > Auto Ramp and Shift.
class ExportCommands : public QObject {
public:
    ExportCommands(Workspace& workspace, WavSelectionStart wavSelectionStart);

private:
    void mnuBatch_Click();
    void mnuSaveAsText_Click();
    void mnuSaveVantacap_Click();
    void mnuAutoRampShift_Click();
    void showRampWindow(frmSaveVantacap::Mode mode, const QString& refusalTitle);

    Workspace& workspace_;
    WavSelectionStart wavSelectionStart_;
    std::unique_ptr<frmSaveText> textWindow_;
    std::unique_ptr<frmSaveVantacap> rampWindow_;
};
