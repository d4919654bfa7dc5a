#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto Tick = 10ms;

/// How long the program may be busy before the sound breaks up.
constexpr std::chrono::microseconds OutputBuffer = 200ms;

/// A device that is taken away may just fall silent. Counted in ticks, so that a busy program is not
/// mistaken for one.
constexpr int StalledTicks = 5s / Tick;

QAudioFormat ToAudioFormat(SoundFormat format)
{
    QAudioFormat result;
    result.setSampleRate(format.rate);
    result.setChannelCount(format.channels);
    result.setSampleFormat(QAudioFormat::Int16);
    return result;
}

template <typename Stream>
bool IsWorking(const Stream& stream)
{
    return stream.state() != QAudio::StoppedState &&
           (stream.error() == QAudio::NoError || stream.error() == QAudio::UnderrunError);
}

// Both streams run off a timer of their own and emit last, so they are never destroyed from within Qt's.

class DeviceOutput final : public SoundOutput {
public:
    DeviceOutput(const QAudioDevice& device, SoundFormat format, SampleSource source)
        : format_(ToAudioFormat(format)),
          sink_(device, format_),
          source_(std::move(source))
    {
        sink_.setBufferSize(format_.bytesForDuration(OutputBuffer.count()));
        pipe_ = sink_.start();
        connect(&timer_, &QTimer::timeout, this, &DeviceOutput::tick);
        timer_.start(Tick);
        if (isOpen())
            feed();
    }

    ~DeviceOutput() override { sink_.reset(); }

    [[nodiscard]] bool isOpen() const { return pipe_ && IsWorking(sink_); }

private:
    /// Silence follows the sound: the sink neither starts on a part-filled buffer nor tells when one has
    /// run out.
    void feed()
    {
        const qsizetype frames = (sink_.bytesFree() - unsent_.size()) / format_.bytesPerFrame();
        if (frames > 0) {
            std::vector<qint16> samples(frames * format_.channelCount());
            if (!exhausted_) {
                const qint64 filled = source_(samples);
                soundFrames_ += filled;
                exhausted_ = filled < frames;
            }
            unsent_.append(reinterpret_cast<const char*>(samples.data()), frames * format_.bytesPerFrame());
        }
        while (!unsent_.isEmpty()) {
            const qint64 sent = pipe_->write(unsent_);
            if (sent <= 0)
                return;
            unsent_.remove(0, sent);
        }
    }

    void tick()
    {
        if (!isOpen() || ++stalledTicks_ > StalledTicks || (exhausted_ && framesHeard_ == soundFrames_)) {
            timer_.stop();
            emit ended();
            return;
        }
        feed();
        const qint64 frames =
            std::min(sink_.processedUSecs() * format_.sampleRate() / 1'000'000, soundFrames_);
        if (frames > framesHeard_) {
            framesHeard_ = frames;
            stalledTicks_ = 0;
            emit heard(frames);
        }
    }

    QAudioFormat format_;
    QAudioSink sink_;
    QIODevice* pipe_ = nullptr;
    SampleSource source_;
    QTimer timer_;
    QByteArray unsent_;
    qint64 soundFrames_ = 0;
    qint64 framesHeard_ = 0;
    bool exhausted_ = false;
    int stalledTicks_ = 0;
};

class DeviceInput final : public SoundInput {
public:
    DeviceInput(const QAudioDevice& device, int rate) : source_(device, ToAudioFormat({rate}))
    {
        source_.setBufferSize(source_.format().bytesForDuration(std::chrono::microseconds(2 * Tick).count()));
        pipe_ = source_.start();
        connect(&timer_, &QTimer::timeout, this, &DeviceInput::tick);
        timer_.start(Tick);
    }

    [[nodiscard]] bool isOpen() const { return pipe_ && IsWorking(source_); }

private:
    void tick()
    {
        if (!isOpen() || ++stalledTicks_ > StalledTicks) {
            timer_.stop();
            emit lost();
            return;
        }
        bytes_ = pipe_->readAll();
        if (bytes_.isEmpty())
            return;
        stalledTicks_ = 0;
        emit captured({reinterpret_cast<const qint16*>(bytes_.constData()), bytes_.size() / sizeof(qint16)});
    }

    QAudioSource source_;
    QIODevice* pipe_ = nullptr;
    QTimer timer_;
    QByteArray bytes_;
    int stalledTicks_ = 0;
};

class DeviceSound final : public Sound {
public:
    QStringList PeakMeters() override
    {
        QStringList names;
        for (const QAudioDevice& input : inputs())
            names << input.description() + "/Peak meter";
        return names;
    }

    Result<std::unique_ptr<SoundOutput>> play(SoundFormat format, SampleSource source) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return Fail("There is no sound device to play on", "Cannot play");
        auto output = std::make_unique<DeviceOutput>(device, format, std::move(source));
        if (!output->isOpen())
            return Fail("The sound device could not be opened", "Cannot play");
        return output;
    }

    std::unique_ptr<SoundInput> capture(std::optional<int> meter, int rate) override
    {
        const QAudioDevice device = inputs().value(meter.value_or(-1), QMediaDevices::defaultAudioInput());
        if (!QMediaDevices::audioInputs().contains(device))
            return nullptr;
        auto input = std::make_unique<DeviceInput>(device, rate);
        return input->isOpen() ? std::move(input) : nullptr;
    }

private:
    /// A sound server may list its inputs a while after the program has first asked, and Qt does not always
    /// tell. Those that come later go after those known, so that an index keeps its meaning.
    const QList<QAudioDevice>& inputs()
    {
        QList<QAudioDevice> listed = QMediaDevices::audioInputs();
        if (inputs_.isEmpty())
            std::ranges::stable_partition(listed, &QAudioDevice::isDefault);
        for (const QAudioDevice& input : std::as_const(listed))
            if (!inputs_.contains(input))
                inputs_.append(input);
        return inputs_;
    }

    QList<QAudioDevice> inputs_;
};

} // namespace

std::unique_ptr<Sound> SystemSound()
{
    return std::make_unique<DeviceSound>();
}
