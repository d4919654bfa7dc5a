#pragma once

#include "core/script/ramp.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class FixedField;
class QCheckBox;
class QLabel;
class QPushButton;
struct Workspace;

/// The start of the waveform's selection; nothing while no WAV is being timed from.
using WavSelectionStart = std::function<std::optional<Hundredths>()>;

/// Takes two reference points, and maps the script's times through them: into a file of time codes, or into
/// the script itself. It is modeless and stays on top, so that times can be picked in the main window.
class frmSaveVantacap : public QDialog {
public:
    enum class Mode { Export, Retime };

    frmSaveVantacap(Workspace& workspace, WavSelectionStart wavSelectionStart);

    /// Leaves the times that were typed as they are.
    void setMode(Mode mode);

private:
    struct PointNames;
    struct PointControls {
        QLabel* lblTime;
        FixedField* txtActual;
        QLabel* lblFormat;
        QPushButton* cmdGrabFromWav;
        FixedField* txtInScript;
    };

    PointControls addPoint(const PointNames& names);
    void showWavButtons();
    void cmdGrabFromWav_Click(FixedField& box);
    void cmdSave_Click();
    void saveTimecodes(const Ramp& ramp);
    [[nodiscard]] Result<Ramp> typedRamp() const;

    Workspace& workspace_;
    WavSelectionStart wavSelectionStart_;
    Mode mode_ = Mode::Export;
    std::array<PointControls, 2> points_{};
    QCheckBox* chkAutoRamp;
    QCheckBox* chkRemoveOverlaps;
    QCheckBox* chkAddNames;
    QLabel* lblWarning;
    QPushButton* cmdSave;
};
