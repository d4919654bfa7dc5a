#include "core/audio/wav_transport.h"

#include "core/audio/wav_model.h"

#include <algorithm>
#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr Hundredths EndOfSelection = 50;

/// Were each movement of the pointer to cut off the sound of the one before, none would be heard.
constexpr auto SweepPause = 100ms;

} // namespace

WavTransport::WavTransport(WavModel& model, Sound& sound) : model_(model), Wav1(sound)
{
    sweepPause_.setSingleShot(true);
    sweepPause_.setInterval(SweepPause);
    connect(&sweepPause_, &QTimer::timeout, this, &WavTransport::playSweep);
    connect(&Wav1, &WavPlayer::moved, this, &WavTransport::followSound);
    connect(&Wav1, &WavPlayer::finished, this, &WavTransport::stop);
    connect(&model, &WavModel::selectionChanged, this, &WavTransport::followSelection);
}

Result<void> WavTransport::PlayWav()
{
    return start(Mode::RunningOn, {model_.selection().start, MaxTime + 1});
}

Result<void> WavTransport::playSelection()
{
    return start(Mode::Selection, model_.selection());
}

Result<void> WavTransport::PlayEndOfWavSel()
{
    const Hundredths end = model_.selection().end;
    return start(Mode::Selection, {end - EndOfSelection, end});
}

Result<void> WavTransport::playSpan(WavSpan span)
{
    return start(Mode::Span, span);
}

void WavTransport::sweepTo(int pixel)
{
    if (WavPlaying())
        return;
    const qint64 sample = model_.view().columnAt(pixel) * model_.waveform().WavSamplesPerColumn;
    if (!sweptTo_)
        sweptFrom_ = sample;
    sweptTo_ = sample;
    if (!sweepPause_.isActive())
        playSweep();
}

void WavTransport::stop()
{
    Wav1.stop();
    const Mode ended = std::exchange(mode_, Mode::Idle);
    if (ended == Mode::RunningOn)
        model_.selectFrom(timeHeard());
    if (ended != Mode::Idle)
        emit stateChanged();
}

qint64 WavTransport::playColumn() const
{
    return Wav1.position() / model_.waveform().WavSamplesPerColumn;
}

Result<void> WavTransport::start(Mode mode, WavSpan span)
{
    clearSweep();
    auto started = Wav1.playSection(model_.waveform().file, span.start, span.end);
    mode_ = started ? mode : Mode::Idle;
    emit stateChanged();
    return started;
}

void WavTransport::followSound()
{
    if (runningOn())
        model_.select({timeHeard(), model_.selection().end});
    emit moved();
}

void WavTransport::followSelection()
{
    if (mode_ == Mode::Selection)
        Wav1.setEnd(FrameAt(model_.waveform().file, model_.selection().end));
}

void WavTransport::playSweep()
{
    if (!sweptTo_ || *sweptTo_ == sweptFrom_)
        return;
    const qint64 from = std::exchange(sweptFrom_, *sweptTo_);
    // A failure is not reported: it would come again with every movement.
    if (Wav1.play(model_.waveform().file, std::min(from, *sweptTo_), std::max(from, *sweptTo_)))
        sweepPause_.start();
}

Hundredths WavTransport::timeHeard() const
{
    return std::min(model_.waveform().timeOfSample(Wav1.position()), model_.waveform().length());
}
