#include "core/audio/level_monitor.h"

#include "core/settings/settings.h"
#include "platform/clock.h"

#include <QPointer>

#include <algorithm>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

constexpr auto FlushTime = 2s;

int PeakOf(std::span<const qint16> samples)
{
    int peak = 0;
    for (const qint16 sample : samples)
        peak = std::max(peak, std::abs(sample));
    return std::min(peak, MaxLevel);
}

} // namespace

LevelMonitor::LevelMonitor(Sound& sound, const Clock& clock, const Settings& settings)
    : sound_(sound),
      clock_(clock),
      settings_(settings)
{
    // The wait is armed even when the input delivers nothing.
    timer_.setInterval(100ms);
    connect(&timer_, &QTimer::timeout, this, &LevelMonitor::followClock);
}

Result<void> LevelMonitor::MonitorPeakMeter(int rate)
{
    stop();
    input_ = sound_.capture(settings_.CurrentPeakMeter, rate);
    if (!input_)
        return Fail("Could not open mixer", {}, Severity::Plain);
    connect(input_.get(), &SoundInput::captured, this, &LevelMonitor::hear);
    connect(input_.get(), &SoundInput::lost, this, [this] {
        stop();
        emit inputLost();
    });
    return {};
}

Result<void> LevelMonitor::waitForTrigger(int rate)
{
    return MonitorPeakMeter(rate).map([&] {
        wait_ = Wait::Flushing;
        start_ = clock_.now();
        timer_.start();
    });
}

void LevelMonitor::stop()
{
    input_.reset();
    timer_.stop();
    wait_ = Wait::None;
}

void LevelMonitor::hear(std::span<const qint16> samples)
{
    // The samples go with the input, which any receiver may close.
    const QPointer<SoundInput> open = input_.get();
    const int level = PeakOf(samples);
    followClock();
    if (open && wait_ == Wait::Armed && level >= settings_.AudioTriggerLevel) {
        wait_ = Wait::None;
        timer_.stop();
        emit triggered();
    }
    if (open)
        emit levelChanged(level);
    if (open)
        emit captured(samples);
}

void LevelMonitor::followClock()
{
    const auto elapsed = clock_.now() - start_;
    if (wait_ == Wait::Flushing && elapsed > FlushTime) {
        wait_ = Wait::Armed;
        emit armed();
    }
}

Failure InputLost()
{
    return {"The sound input is no longer available", "Sound input lost"};
}
