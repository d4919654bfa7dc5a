#pragma once

#include "core/audio/wav_model.h"
#include "core/audio/wav_transport.h"
#include "ui/audio/wav_controls.h"
#include "ui/audio/waveform_picture.h"

class QScrollBar;
struct Workspace;

/// The waveform with its scroll bar and its controls: opens a WAV, keeps its entry in the script's list, and
/// answers the waveform's keys.
class WavPanel : public QObject {
    Q_OBJECT

public:
    explicit WavPanel(Workspace& workspace);

    /// A refusal is reported, and leaves the WAV that was loaded.
    void OpenWav(const QString& path);
    void close();

    /// Selects the times that the edit panel shows, and brings them into view. Tells the user, and returns
    /// false, when they are not within the WAV.
    [[nodiscard]] bool LoadWavFieldsFromGrid();

    /// Notes in the script that an event which ends at this script time was timed against the WAV.
    void noteGrabbed(Hundredths end);

    void focusWaveform();

    /// Empty while no WAV is loaded.
    [[nodiscard]] const QString& WavFileName() const { return model.waveform().file.path; }

    WavModel model;
    WavTransport transport;
    WavControls frmeWav;
    QWidget display; ///< The waveform above its scroll bar.
    WaveformPicture picWav;

signals:
    void grabRequested();

private:
    void btnWavOpen_Click();
    void mskWavOffset_Change();
    void picWav_KeyDown(QKeyEvent* event);
    void scrlWav_Change(int position);
    void SetScrlFactor();
    /// Shows the offset of the loaded WAV's entry, or while none is loaded that of the WAV used last.
    void showWavEntry();
    void showTimedPart();

    Workspace& workspace_;
    QScrollBar* scrlWav;
};
