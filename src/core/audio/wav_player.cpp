#include "core/audio/wav_player.h"

#include <algorithm>

namespace {

qint64 BytesPerFrame(const WavFile& wav)
{
    return qint64{BytesPerSample(wav.sampleType)} * wav.format.channels;
}

} // namespace

Result<void> WavPlayer::play(const WavFile& wav, qint64 first, qint64 end)
{
    stop();
    wav_ = wav;
    first = std::clamp<qint64>(first, 0, wav.frameCount);
    position_ = nextToRead_ = first;
    setEnd(end);

    file_.setFileName(wav.path);
    if (!file_.open(QIODevice::ReadOnly) || !file_.seek(wav.dataOffset + first * BytesPerFrame(wav)))
        return Fail("Cannot open wav file", "Cannot play");
    auto output = sound_.play(wav.format, [this](std::span<qint16> buffer) { return read(buffer); });
    if (!output) {
        file_.close();
        return Fail(output.error());
    }
    output_ = std::move(*output);
    connect(output_.get(), &SoundOutput::heard, this,
            [this, first](qint64 frames) { advanceTo(first + frames); });
    connect(output_.get(), &SoundOutput::ended, this, &WavPlayer::finish);
    return {};
}

Result<void> WavPlayer::playSection(const WavFile& wav, Hundredths start, Hundredths end)
{
    return play(wav, FrameAt(wav, start), FrameAt(wav, end));
}

void WavPlayer::setEnd(qint64 end)
{
    end_ = std::clamp<qint64>(end, 0, wav_.frameCount);
}

void WavPlayer::stop()
{
    output_.reset();
    file_.close();
}

qint64 WavPlayer::read(std::span<qint16> buffer)
{
    const qint64 wanted =
        std::clamp<qint64>(end_ - nextToRead_, 0, std::ssize(buffer) / wav_.format.channels);
    const QByteArray stored = file_.read(wanted * BytesPerFrame(wav_));
    const qint64 frames = stored.size() / BytesPerFrame(wav_);
    DecodeSamples(wav_.sampleType, stored.constData(), buffer.first(frames * wav_.format.channels));
    nextToRead_ += frames;
    return frames;
}

void WavPlayer::advanceTo(qint64 position)
{
    position_ = position;
    // The device holds more than should be heard when the end was moved back.
    if (position_ >= end_ && nextToRead_ > end_)
        finish();
    else
        emit moved();
}

void WavPlayer::finish()
{
    stop();
    emit finished();
}
