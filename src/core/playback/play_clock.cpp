#include "core/playback/play_clock.h"

#include "core/base/numbers.h"

namespace {

constexpr std::chrono::milliseconds Hundredth{10};

} // namespace

PlayClock::PlayClock(const Clock& clock, double speed, Hundredths startOffset)
    : clock_(clock),
      ClockSpeed_(std::max(EffectiveSpeed(speed), MinSpeed)),
      StartOffset_(startOffset),
      StartTick_(clock.now()),
      PauseTick_(StartTick_)
{
}

Hundredths PlayClock::PlayTime(std::chrono::milliseconds ago) const
{
    const double elapsed =
        RoundToLong(static_cast<double>((tick() - ago - StartTick_).count()) / Hundredth.count());
    const double time = (elapsed + StartOffset_ + ClockShift_) * ClockSpeed_ / RealTimeSpeed;
    const double limit = LatestTime;
    return RoundHalfEven(std::clamp(time, -limit, limit));
}

void PlayClock::pause()
{
    PauseTick_ = tick();
}

void PlayClock::resume()
{
    if (PauseTick_)
        StartTick_ += clock_.now() - *PauseTick_;
    PauseTick_.reset();
}

void PlayClock::restart()
{
    StartTick_ = tick();
}

void PlayClock::changeSpeed(double percent)
{
    ClockSpeed_ = std::max(ClockSpeed_ + percent, MinSpeed);
}

void PlayClock::move(Hundredths amount)
{
    StartTick_ -= amount * Hundredth;
}
