#pragma once

#include <QByteArray>
#include <QString>

// The code in which a script carries files: six bits to a character, from "!" to "`".

struct EmbeddedFile {
    QString name;
    QByteArray bytes;

    bool operator==(const EmbeddedFile&) const = default;
};

inline constexpr int EmbeddedLineLength = 80;

/// Whole lines, each with its line end.
[[nodiscard]] QByteArray EncodeEmbedded(QByteArrayView bytes);

/// Appends the bytes of one line.
void DecodeEmbeddedLine(QStringView line, QByteArray& bytes);

/// Whether the line holds only characters of the code.
[[nodiscard]] bool IsEmbeddedCode(QStringView line);
