#pragma once

#include "core/audio/wav_player.h"
#include "core/audio/wav_span.h"

#include <QTimer>

class WavModel;

/// Plays the waveform panel's WAV in the ways that its buttons, its keys and the mouse ask for.
class WavTransport : public QObject {
    Q_OBJECT

public:
    WavTransport(WavModel& model, Sound& sound);

    /// Plays on from the selection's start, which runs along with the sound. A new selection is made from
    /// where it stops.
    [[nodiscard]] Result<void> PlayWav();

    /// These stop at the selection's end, also when that is moved meanwhile.
    [[nodiscard]] Result<void> playSelection();
    [[nodiscard]] Result<void> PlayEndOfWavSel();

    [[nodiscard]] Result<void> playSpan(WavSpan span);

    /// Plays what the pointer has swept over on its way to this pixel. Not while something else plays.
    void sweepTo(int pixel);

    /// The next sweep starts afresh.
    void clearSweep() { sweptTo_.reset(); }

    void stop();

    /// A sweep does not count.
    [[nodiscard]] bool WavPlaying() const { return mode_ != Mode::Idle; }

    /// Whether it is PlayWav that plays.
    [[nodiscard]] bool runningOn() const { return mode_ == Mode::RunningOn; }

    /// The display column that is being heard.
    [[nodiscard]] qint64 playColumn() const;

signals:
    /// Playing began or ended.
    void stateChanged();
    void moved();

private:
    enum class Mode { Idle, RunningOn, Selection, Span };

    Result<void> start(Mode mode, WavSpan span);
    void followSound();
    void followSelection();
    void playSweep();
    [[nodiscard]] Hundredths timeHeard() const;

    WavModel& model_;
    WavPlayer Wav1;
    Mode mode_ = Mode::Idle;

    std::optional<qint64> sweptTo_; ///< The sample under the pointer.
    qint64 sweptFrom_ = 0;          ///< Where it was when a sweep was last played.
    QTimer sweepPause_;
};
