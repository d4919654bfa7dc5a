#pragma once

#include <QByteArray>
#include <QString>

/// What a WAV's format block says.
struct WavLayout {
    quint32 rate = 1000;
    quint16 channels = 1;
    quint16 bits = 8;
    quint16 tag = 1;
    QByteArray extension;
};

/// A chunk with its pad byte.
[[nodiscard]] QByteArray Chunk(const QByteArray& tag, const QByteArray& body);
[[nodiscard]] QByteArray FormatChunk(const WavLayout& layout = {});

/// A whole file of these chunks.
[[nodiscard]] QByteArray RiffWave(const QByteArray& chunks);

/// Writes a plain WAV file of these stored samples, and returns its path.
QString WriteWav(const QString& path, const QByteArray& samples, const WavLayout& layout = {});

/// 8-bit samples of a loud square wave.
[[nodiscard]] QByteArray Tone(qsizetype samples);
