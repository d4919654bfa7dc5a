#include "platform/key_repeats.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

using std::chrono::milliseconds;

/// Of real time. The press of a repeat comes within a fraction of a millisecond of its release, even on a
/// busy machine.
constexpr milliseconds Wait{15};

} // namespace

KeyRepeats::KeyRepeats(const Clock& clock) : clock_(clock)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &KeyRepeats::passOn);
}

bool KeyRepeats::isRepeat(const QKeyEvent& press)
{
    // An event that a program makes up may have no moment, and then it matches none.
    const auto repeated = std::ranges::find_if(heldBack_, [&](const HeldBack& release) {
        return release.qtKey == press.key() && release.timestamp == press.timestamp() &&
               press.timestamp() != 0;
    });
    const bool found = repeated != heldBack_.end();
    if (found)
        heldBack_.erase(repeated);
    passOn();
    return found || press.isAutoRepeat();
}

void KeyRepeats::release(const QKeyEvent& event, int key)
{
    if (event.isAutoRepeat())
        return;
    heldBack_.push_back({event.key(), event.timestamp(), key, clock_.now()});
    // Started again, so that each release has waited as long.
    timer_.start(Wait);
}

void KeyRepeats::passOn()
{
    timer_.stop();
    const milliseconds now = clock_.now();
    for (const HeldBack& release : std::exchange(heldBack_, {}))
        emit released(release.key, now - release.at);
}
