#include "core/audio/wav_file.h"

#include "core/base/numbers.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 PcmTag = 1;
constexpr quint16 FloatTag = 3;
constexpr quint16 ExtensibleTag = 0xFFFE;

constexpr qint64 TagSize = 4;
constexpr qint64 ChunkHeadSize = 8;
constexpr qint64 FirstChunk = 12;
constexpr qint64 PlainFormatSize = 16;
constexpr qint64 SubFormatOffset = 24;

constexpr quint32 MaxRate = 384'000;
constexpr int MaxChannels = 8;

/// Far more than any real file has. Without a limit, gigabytes of zeros would be walked as empty chunks.
constexpr int MaxChunks = 65'536;

/// The error number that messages give for a read past the end of the file.
constexpr int PastEndOfFile = 62;

struct Chunk {
    qint64 body = 0; ///< Its offset in the file.
    qint64 size = 0;
};

struct FormatBlock {
    quint16 tag = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;

    [[nodiscard]] bool isPlayable() const
    {
        return rate >= 1 && rate <= MaxRate && channels >= 1 && channels <= MaxChannels;
    }
};

QByteArray BytesAt(QFile& file, qint64 offset, qint64 count)
{
    return file.seek(offset) ? file.read(count) : QByteArray();
}

/// 0 past the end of the file.
template <typename Number>
Number NumberAt(QFile& file, qint64 offset)
{
    const QByteArray bytes = BytesAt(file, offset, sizeof(Number));
    return bytes.size() == sizeof(Number) ? qFromLittleEndian<Number>(bytes.constData()) : 0;
}

std::optional<Chunk> FindChunk(QFile& file, qint64 offset, QByteArrayView tag)
{
    for (int count = 0; count < MaxChunks && offset + ChunkHeadSize <= file.size(); ++count) {
        const bool found = BytesAt(file, offset, TagSize) == tag;
        const Chunk chunk{offset + ChunkHeadSize, NumberAt<quint32>(file, offset + TagSize)};
        if (found)
            return chunk;
        offset = chunk.body + chunk.size + chunk.size % 2;
    }
    return std::nullopt;
}

FormatBlock ReadFormatBlock(QFile& file, qint64 body)
{
    return {NumberAt<quint16>(file, body), NumberAt<quint16>(file, body + 2),
            NumberAt<quint32>(file, body + 4), NumberAt<quint16>(file, body + 14)};
}

std::optional<SampleType> SampleTypeOf(const FormatBlock& format)
{
    if (format.tag == FloatTag && format.bits == 32)
        return SampleType::Float32;
    for (const SampleType type :
         {SampleType::Unsigned8, SampleType::Signed16, SampleType::Signed24, SampleType::Signed32})
        if (format.tag == PcmTag && format.bits == 8 * BytesPerSample(type))
            return type;
    return std::nullopt;
}

tl::unexpected<Failure> CannotOpen()
{
    return WavLoadFailed("Cannot open wav file");
}

Result<void> OpenRiffWave(QFile& file)
{
    // Reading a pipe or a device may never end.
    if (file.exists() && !(QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)))
        return CannotOpen();
    if (!file.isOpen() || BytesAt(file, 0, TagSize) != "RIFF")
        return WavLoadFailed("Wav file no longer exists, or is invalid");
    if (BytesAt(file, ChunkHeadSize, TagSize) != "WAVE")
        return WavLoadFailed("File is not a valid wav.");
    return {};
}

Result<void> CheckTimingFormat(const FormatBlock& format)
{
    if (format.tag != PcmTag)
        return WavLoadFailed("File is not a Microsoft PCM wav");
    if (format.channels != 1)
        return WavLoadFailed("Sorry, MQL can only process wavs in mono\r\rThis is a stereo wav file");
    if (format.bits != 8)
        return WavLoadFailed("Sorry, MQL can only process wavs in 8-bit sampling\r\rThis wav uses " +
                             SignedForm(format.bits) + "-bit sampling");
    if (!format.isPlayable())
        return CannotOpen();
    return {};
}

Result<Chunk> FindTimingData(QFile& file)
{
    const qint64 formatSize = NumberAt<quint32>(file, FirstChunk + TagSize);
    const qint64 nextChunk = FirstChunk + ChunkHeadSize + std::max(formatSize, PlainFormatSize);
    if (nextChunk > file.size())
        return WavLoadFailed("fmt chunk too big" + SignedForm(PastEndOfFile) + SignedForm(formatSize));
    if (nextChunk + TagSize > file.size())
        return WavLoadFailed("No data found in wav." + SignedForm(PastEndOfFile));
    if (const auto data = FindChunk(file, nextChunk, "data"))
        return *data;
    return WavLoadFailed("No data found in wav.." + SignedForm(PastEndOfFile));
}

WavFile Describe(const QString& path, const FormatBlock& format, SampleType type, Chunk data)
{
    return {path,
            {static_cast<int>(format.rate), format.channels},
            type,
            data.body,
            data.size / format.channels / BytesPerSample(type)};
}

qint16 DecodeSample(SampleType type, const char* stored)
{
    if (type == SampleType::Unsigned8)
        return static_cast<qint16>((static_cast<quint8>(*stored) - Silence8) * 256);
    if (type == SampleType::Float32) {
        const auto value = qFromLittleEndian<float>(stored);
        return static_cast<qint16>(std::isnan(value) ? 0 : std::clamp(value, -1.0F, 1.0F) * MaxLevel);
    }
    return qFromLittleEndian<qint16>(stored + BytesPerSample(type) - sizeof(qint16));
}

} // namespace

Result<WavFile> ReadWavHeader(const QString& path)
{
    QFile file(path);
    if (const auto opened = OpenRiffWave(file); !opened)
        return Fail(opened.error());
    const auto block = FindChunk(file, FirstChunk, "fmt ");
    const auto data = FindChunk(file, FirstChunk, "data");
    if (!block || !data)
        return CannotOpen();
    FormatBlock format = ReadFormatBlock(file, block->body);
    if (format.tag == ExtensibleTag)
        format.tag = NumberAt<quint16>(file, block->body + SubFormatOffset);
    const auto type = SampleTypeOf(format);
    if (!type || !format.isPlayable())
        return CannotOpen();
    return Describe(path, format, *type, *data);
}

Result<WavFile> ReadTimingWavHeader(const QString& path)
{
    QFile file(path);
    if (const auto opened = OpenRiffWave(file); !opened)
        return Fail(opened.error());
    if (BytesAt(file, FirstChunk, TagSize) != "fmt ")
        return WavLoadFailed("File is not a valid wav..");
    const FormatBlock format = ReadFormatBlock(file, FirstChunk + ChunkHeadSize);
    return CheckTimingFormat(format).and_then([&] { return FindTimingData(file); }).map([&](Chunk data) {
        return Describe(path, format, SampleType::Unsigned8, data);
    });
}

tl::unexpected<Failure> WavLoadFailed(const QString& reason)
{
    return Fail(reason, "Load failed");
}

QByteArray TimingWavHeader(int rate, quint32 sampleCount)
{
    constexpr quint32 RestOfHeader = 36;
    constexpr quint16 Channels = 1;
    constexpr quint16 BytesPerFrame = 1;
    constexpr quint16 Bits = 8;

    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", TagSize);
    out << RestOfHeader + sampleCount + sampleCount % 2;
    out.writeRawData("WAVEfmt ", 2 * TagSize);
    out << quint32{PlainFormatSize} << PcmTag << Channels << rate << rate * BytesPerFrame << BytesPerFrame
        << Bits;
    out.writeRawData("data", TagSize);
    out << sampleCount;
    return header;
}

int BytesPerSample(SampleType type)
{
    switch (type) {
    case SampleType::Unsigned8:
        return 1;
    case SampleType::Signed16:
        return 2;
    case SampleType::Signed24:
        return 3;
    case SampleType::Signed32:
    case SampleType::Float32:
        break;
    }
    return 4;
}

void DecodeSamples(SampleType type, const char* stored, std::span<qint16> samples)
{
    for (qint16& sample : samples) {
        sample = DecodeSample(type, stored);
        stored += BytesPerSample(type);
    }
}
