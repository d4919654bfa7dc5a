#pragma once

#include "core/audio/level_monitor.h"
#include "core/base/time_text.h"

#include <QTemporaryFile>

#include <array>

class Progress;
struct Devices;

/// The sample rates that Settings::RecordRate chooses from.
inline constexpr std::array RecordRates = {11025, 22050, 44100};

/// The minutes that a typed time limit stands for: from 1 to 600, and `instead` for anything under 1.
[[nodiscard]] int ParseTriggerLimit(QStringView text, int instead = 1);

/// Records the current input as 8-bit mono, onto the disk, for at most Settings::TriggerLimit minutes.
class Recorder : public QObject {
    Q_OBJECT

public:
    enum class State { Idle, Listening, Recording };

    Recorder(Devices& devices, const Settings& settings);

    [[nodiscard]] Result<void> record(int rate);

    /// Listens, for however long, and records from the sound that reaches the trigger level.
    [[nodiscard]] Result<void> recordOnTrigger(int rate);

    /// What was recorded is kept until it is discarded.
    void stop();
    void discard() { spool_.reset(); }

    /// Writes it as a WAV file. A failure leaves the recording, and any file of this name, as they were.
    [[nodiscard]] Result<void> save(const QString& path, Progress& progress) const;

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool hasSound() const { return spool_ && sampleCount_ > 0; }
    [[nodiscard]] const LevelMonitor& monitor() const { return monitor_; }

signals:
    /// As recording begins, and ten times a second.
    void recordedFor(Hundredths time);

    /// The recorder has stopped before these.
    void limitReached();
    void failed(const Failure& failure);

private:
    Result<void> openSpool(int rate);
    void beginRecording();
    void append(std::span<const qint16> samples);
    void followClock();
    void fail(const Failure& failure);

    Devices& devices_;
    const Settings& settings_;
    LevelMonitor monitor_;
    QTimer timer_;
    State state_ = State::Idle;
    std::chrono::milliseconds start_{};
    std::unique_ptr<QTemporaryFile> spool_;
    int rate_ = 0;
    qint64 sampleCount_ = 0;
};
