#include "core/audio/recorder.h"

#include "core/audio/wav_file.h"
#include "core/base/numbers.h"
#include "core/base/progress.h"
#include "core/settings/settings.h"
#include "platform/devices.h"

#include <QSaveFile>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr double LongestLimit = 600;
constexpr qint64 CopyBlock = 1 << 20;

Failure SpoolFailed(const QFile& spool)
{
    return {"The recording cannot be written to the disk\r\r" + spool.errorString(), "Recording failed"};
}

tl::unexpected<Failure> SaveFailed(const QFileDevice& file)
{
    return Fail("The WAV file could not be written\r\r" + file.errorString(), "Save failed");
}

/// Rounded, or the faintest hiss would be a whole step loud.
char ToUnsigned8(qint16 sample)
{
    return static_cast<char>(std::min(((sample + 128) >> 8) + Silence8, 255));
}

} // namespace

int ParseTriggerLimit(QStringView text, int instead)
{
    const double minutes = LeadingNumber(text);
    return minutes < 1 ? instead : static_cast<int>(std::min(minutes, LongestLimit));
}

Recorder::Recorder(Devices& devices, const Settings& settings)
    : devices_(devices),
      settings_(settings),
      monitor_(*devices.sound, *devices.clock, settings)
{
    timer_.setInterval(100ms);
    connect(&timer_, &QTimer::timeout, this, &Recorder::followClock);
    connect(&monitor_, &LevelMonitor::triggered, this, &Recorder::beginRecording);
    connect(&monitor_, &LevelMonitor::captured, this, &Recorder::append);
    connect(&monitor_, &LevelMonitor::inputLost, this, [this] { fail(InputLost()); });
}

Result<void> Recorder::record(int rate)
{
    return openSpool(rate).and_then([&] { return monitor_.MonitorPeakMeter(rate); }).map([this] {
        beginRecording();
    });
}

Result<void> Recorder::recordOnTrigger(int rate)
{
    // Listening at the recording's own rate, so that no sound is lost to opening the input again.
    return openSpool(rate).and_then([&] { return monitor_.waitForTrigger(rate); }).map([this] {
        state_ = State::Listening;
    });
}

void Recorder::stop()
{
    monitor_.stop();
    timer_.stop();
    state_ = State::Idle;
}

Result<void> Recorder::save(const QString& path, Progress& progress) const
{
    // Opened anew, since a spool that met a full disk refuses to seek.
    QFile samples(spool_->fileName());
    if (!samples.open(QIODevice::ReadOnly))
        return SaveFailed(samples);
    QSaveFile file(path);
    const auto write = [&](const QByteArray& bytes) { return file.write(bytes) == bytes.size(); };
    if (!file.open(QIODevice::WriteOnly) ||
        !write(TimingWavHeader(rate_, static_cast<quint32>(sampleCount_))))
        return SaveFailed(file);

    progress.begin("Saving...", sampleCount_);
    for (qint64 done = 0; done < sampleCount_;) {
        const QByteArray block = samples.read(std::min(CopyBlock, sampleCount_ - done));
        if (block.isEmpty())
            return SaveFailed(samples);
        if (!write(block))
            return SaveFailed(file);
        done += block.size();
        progress.reached(done);
    }
    const QByteArray padding(sampleCount_ % 2, 0);
    if (!write(padding) || !file.flush() || !file.commit())
        return SaveFailed(file);
    return {};
}

Result<void> Recorder::openSpool(int rate)
{
    rate_ = rate;
    sampleCount_ = 0;
    // Not in the system's temporary folder, which may lie in memory.
    spool_ = std::make_unique<QTemporaryFile>(devices_.folders.writable("recording-XXXXXX.tmp"));
    if (!spool_->open())
        return Fail(SpoolFailed(*spool_));
    return {};
}

void Recorder::beginRecording()
{
    state_ = State::Recording;
    start_ = devices_.clock->now();
    timer_.start();
    emit recordedFor(0);
}

void Recorder::append(std::span<const qint16> samples)
{
    if (state_ != State::Recording)
        return;
    QByteArray bytes(std::ssize(samples), Qt::Uninitialized);
    std::ranges::transform(samples, bytes.begin(), ToUnsigned8);
    if (spool_->write(bytes) != bytes.size() || !spool_->flush())
        return fail(SpoolFailed(*spool_));
    sampleCount_ += bytes.size();
}

void Recorder::followClock()
{
    const auto elapsed = devices_.clock->now() - start_;
    if (elapsed > std::chrono::minutes(settings_.TriggerLimit)) {
        stop();
        emit limitReached();
    } else {
        emit recordedFor(ClampTime(elapsed / 10ms));
    }
}

void Recorder::fail(const Failure& failure)
{
    stop();
    emit failed(failure);
}
