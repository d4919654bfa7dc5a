#include "core/audio/recorder.h"

#include "core/audio/wav_file.h"
#include "core/base/numbers.h"
#include "core/base/progress.h"
#include "core/settings/settings.h"
#include "platform/devices.h"
#include "platform/files.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr double LongestLimit = 600;
constexpr qint64 CopyBlock = 1 << 20;

Failure SpoolFailed(const Failure& reason)
{
    return {"The recording cannot be written to the disk\r\r" + reason.text, "Recording failed"};
}

Failure SaveFailed(const Failure& reason)
{
    return {"The WAV file could not be written\r\r" + reason.text, "Save failed"};
}

/// The progress counts bytes.
Result<void> CopyBytes(QFile& from, QFileDevice& to, qint64 count, Progress& progress)
{
    progress.begin("Saving...", count);
    for (qint64 done = 0; done < count;) {
        const QByteArray block = from.read(std::min(CopyBlock, count - done));
        if (block.isEmpty())
            return Fail(from.errorString());
        if (auto written = WriteAll(to, block); !written)
            return written;
        done += block.size();
        progress.reached(done);
    }
    return {};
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
        return Fail(SaveFailed({samples.errorString()}));
    return ReplaceFile(path,
                       [&](QFileDevice& file) {
                           return WriteAll(file, TimingWavHeader(rate_, static_cast<quint32>(sampleCount_)))
                               .and_then([&] { return CopyBytes(samples, file, sampleCount_, progress); })
                               .and_then([&] { return WriteAll(file, QByteArray(sampleCount_ % 2, 0)); });
                       })
        .map_error(SaveFailed);
}

Result<void> Recorder::openSpool(int rate)
{
    rate_ = rate;
    sampleCount_ = 0;
    // Not in the system's temporary folder, which may lie in memory.
    spool_ = std::make_unique<QTemporaryFile>(devices_.folders.writable("recording-XXXXXX.tmp"));
    return OpenUnbuffered(*spool_, QIODevice::ReadWrite).map_error(SpoolFailed);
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
    if (const auto written = WriteAll(*spool_, bytes); !written)
        return fail(SpoolFailed(written.error()));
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
