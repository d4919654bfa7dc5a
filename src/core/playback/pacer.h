#pragma once

#include "platform/clock.h"

/// Says when the next pass of a run is due: every hundredth, or once for each refresh of the screen while
/// something moves. Passes keep to a schedule, so that their own length does not slow a banner down.
class Pacer {
public:
    /// `refreshRate` is in frames a second.
    Pacer(const Clock& clock, double refreshRate);

    /// Call once after each pass.
    [[nodiscard]] std::chrono::milliseconds untilNextPass(bool animating);

private:
    using Time = std::chrono::duration<double, std::milli>;

    const Clock& clock_;
    Time framePeriod_;
    Time due_{};
};
