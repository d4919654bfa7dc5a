#pragma once

#include "core/audio/grab_times.h"
#include "ui/audio/karaoke_timing.h"
#include "ui/audio/wav_panel.h"

/// Timing against a WAV file: switches the mode on and off, plays rows, and grabs the selection into them.
class WavTiming : public QObject {
    Q_OBJECT

public:
    explicit WavTiming(Workspace& workspace);

    /// Null unless WAV timing is on and a WAV is loaded.
    [[nodiscard]] const WavFile* loadedWav() const;

    /// The script time of the WAV's first sample.
    [[nodiscard]] Hundredths offset() const { return wav_.frmeWav.offset(); }

    /// Counts from the WAV's first sample. Nothing while WAV timing is off.
    [[nodiscard]] std::optional<Hundredths> selectionStart() const;

    void stopSound() { wav_.transport.stop(); }

private:
    void mnuWavTime_Click(bool on);
    void btnWavGrab_Click();
    void grabIntoCurrentRow(GrabbedTimes times);
    void btnPlayRow_Click();
    void btnPlayNext_Click();
    void btnPlayPrev_Click();
    void btnSwitch_Click();
    void showState();

    Workspace& workspace_;
    WavPanel wav_;
    KaraokeTiming karaoke_;
    ButtonRow pnlGridPlay; ///< As the karaoke buttons, these enter what is typed first.
    QPushButton* btnPlayPrev;
    QPushButton* btnPlayRow;
    QPushButton* btnPlayNext;
    bool waveformShown_ = false; ///< Switch shows the fields and the preview in its place.
};
