#pragma once

#include "core/base/time_text.h"
#include "platform/sound.h"

#include <QByteArray>

/// How one sample is stored in a WAV file.
enum class SampleType { Unsigned8, Signed16, Signed24, Signed32, Float32 };

/// The value of silence in 8-bit sampling.
inline constexpr int Silence8 = 128;

/// Where the sound lies in a WAV file. The sound itself stays on the disk.
struct WavFile {
    QString path;
    SoundFormat format;
    SampleType sampleType = SampleType::Unsigned8;
    qint64 dataOffset = 0;
    qint64 frameCount = 0; ///< As the header has it; the file may be shorter.
};

/// The frame that is heard this long after the first.
[[nodiscard]] inline qint64 FrameAt(const WavFile& wav, Hundredths time)
{
    return qint64{time} * wav.format.rate / OneSecond;
}

/// Accepts uncompressed sound of any rate, depth and number of channels.
[[nodiscard]] Result<WavFile> ReadWavHeader(const QString& path);

/// Accepts only what the waveform can show: 8-bit mono, with the format block first.
[[nodiscard]] Result<WavFile> ReadTimingWavHeader(const QString& path);

/// How a file is refused for timing.
[[nodiscard]] tl::unexpected<Failure> WavLoadFailed(const QString& reason);

/// What stands before the samples of an 8-bit mono file.
[[nodiscard]] QByteArray TimingWavHeader(int rate, quint32 sampleCount);

[[nodiscard]] int BytesPerSample(SampleType type);

/// Turns stored samples into as many 16-bit ones.
void DecodeSamples(SampleType type, const char* stored, std::span<qint16> samples);
