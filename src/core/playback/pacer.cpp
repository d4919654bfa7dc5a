#include "core/playback/pacer.h"

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds TickPeriod{10};

/// For a screen that does not know its rate.
constexpr double UsualRefreshRate = 60;
constexpr double MinRefreshRate = 20;

} // namespace

Pacer::Pacer(const Clock& clock, double refreshRate)
    : clock_(clock),
      framePeriod_(1000 / (refreshRate < MinRefreshRate ? UsualRefreshRate : refreshRate))
{
}

std::chrono::milliseconds Pacer::untilNextPass(bool animating)
{
    const Time now = clock_.now();
    const Time period = animating ? framePeriod_ : Time(TickPeriod);

    // Passes that were missed are not made up for, which would make a banner jump.
    due_ = std::clamp(due_ + period, now, now + period);
    return std::chrono::ceil<std::chrono::milliseconds>(due_ - now);
}
