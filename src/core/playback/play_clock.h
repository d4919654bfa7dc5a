#pragma once

#include "core/base/time_text.h"
#include "core/document/script_contents.h"
#include "platform/clock.h"

#include <optional>

/// The time of the script during a run. It is derived afresh from the machine's clock whenever it is read, so
/// late ticks cannot make it drift. It stands still until it is first resumed.
class PlayClock {
public:
    static constexpr double MinSpeed = 0.0001;
    /// The clock goes no further than this either side of zero, however fast it runs: past the end of every
    /// event that a script can hold, yet near enough that the difference of two of its times fits in an int.
    static constexpr Hundredths LatestTime = 2 * LatestScriptTime;

    /// `speed` is in percent, as the script stores it; `startOffset` is the time to start from, divided by
    /// the speed.
    PlayClock(const Clock& clock, double speed, Hundredths startOffset);

    [[nodiscard]] Hundredths PlayTime() const { return PlayTime(std::chrono::milliseconds{}); }

    /// As it was this long ago.
    [[nodiscard]] Hundredths PlayTime(std::chrono::milliseconds ago) const;
    [[nodiscard]] double ClockSpeed() const { return ClockSpeed_; }
    [[nodiscard]] Hundredths ClockShift() const { return ClockShift_; }

    void pause();
    void resume();

    /// Back to the time at which the run began; the shift and the speed stay.
    void restart();

    void shift(Hundredths amount) { ClockShift_ += amount; }

    /// The new speed counts from the start of the script, so that it mends a drift that has built up.
    void changeSpeed(double percent);

    /// Moves the paused clock by this much real time.
    void move(Hundredths amount);

private:
    [[nodiscard]] std::chrono::milliseconds tick() const { return PauseTick_.value_or(clock_.now()); }

    const Clock& clock_;
    double ClockSpeed_;
    Hundredths StartOffset_; ///< In real time, like the shift.
    Hundredths ClockShift_ = 0;
    std::chrono::milliseconds StartTick_;
    std::optional<std::chrono::milliseconds> PauseTick_;
};
