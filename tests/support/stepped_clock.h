#pragma once

#include "platform/clock.h"

/// A clock that moves only when it is told to.
class SteppedClock final : public Clock {
public:
    [[nodiscard]] std::chrono::milliseconds now() const override { return now_; }
    void advance(std::chrono::milliseconds time) { now_ += time; }

private:
    std::chrono::milliseconds now_ = std::chrono::hours(1);
};

/// A clock that moves on a millisecond each time it is read, so that work done in slices of time is sliced by
/// how often it looks at the clock, however fast the machine is.
class TickingClock final : public Clock {
public:
    [[nodiscard]] std::chrono::milliseconds now() const override { return ++now_; }

private:
    mutable std::chrono::milliseconds now_{0};
};
