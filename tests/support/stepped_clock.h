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
