#include "support/wavs.h"

#include "platform/files.h"

#include <QtEndian>

#include <stdexcept>

namespace {

template <typename Number>
QByteArray Stored(Number number)
{
    QByteArray bytes(sizeof number, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

} // namespace

QByteArray Chunk(const QByteArray& tag, const QByteArray& body)
{
    return tag + Stored<quint32>(body.size()) + body + QByteArray(body.size() % 2, 0);
}

QByteArray FormatChunk(const WavLayout& layout)
{
    const auto frameSize = static_cast<quint16>(layout.channels * layout.bits / 8);
    return Chunk("fmt ", Stored(layout.tag) + Stored(layout.channels) + Stored(layout.rate) +
                             Stored(layout.rate * frameSize) + Stored(frameSize) + Stored(layout.bits) +
                             layout.extension);
}

QByteArray RiffWave(const QByteArray& chunks)
{
    return Chunk("RIFF", "WAVE" + chunks);
}

QString WriteWav(const QString& path, const QByteArray& samples, const WavLayout& layout)
{
    if (!WriteFile(path, RiffWave(FormatChunk(layout) + Chunk("data", samples))))
        throw std::runtime_error("The WAV was not written");
    return path;
}

QByteArray Tone(qsizetype samples)
{
    const QByteArray period = QByteArray(16, static_cast<char>(228)) + QByteArray(16, 28);
    return period.repeated(samples / period.size() + 1).first(samples);
}
