#pragma once

#include "platform/sound.h"

#include <QTimer>

#include <chrono>

class Clock;
struct Settings;

/// Listens to the current peak meter: tells its level, and waits for it to reach the trigger level.
/// It may be stopped from any of its signals, and destroyed from those that end a wait.
class LevelMonitor : public QObject {
    Q_OBJECT

public:
    static constexpr int ListeningRate = 11025;

    LevelMonitor(Sound& sound, const Clock& clock, const Settings& settings);

    /// Listens until stop().
    [[nodiscard]] Result<void> MonitorPeakMeter(int rate = ListeningRate);

    /// The same, and emits triggered once. The first two seconds do not count: an input clicks as it opens.
    [[nodiscard]] Result<void> waitForTrigger(int rate = ListeningRate);

    void stop();
    [[nodiscard]] bool AudioMonitorActive() const { return input_ != nullptr; }

signals:
    /// From 0 to MaxLevel.
    void levelChanged(int level);
    void captured(std::span<const qint16> samples);

    /// From now on the level counts.
    void armed();

    /// Listening goes on, beginning with the samples that were loud enough, until stop().
    void triggered();

    /// The monitor has stopped before this.
    void inputLost();

private:
    enum class Wait { None, Flushing, Armed };

    void hear(std::span<const qint16> samples);
    void followClock();

    Sound& sound_;
    const Clock& clock_;
    const Settings& settings_;
    std::unique_ptr<SoundInput> input_;
    QTimer timer_;
    Wait wait_ = Wait::None;
    std::chrono::milliseconds start_{};
};

/// What the user is told after LevelMonitor::inputLost.
[[nodiscard]] Failure InputLost();
