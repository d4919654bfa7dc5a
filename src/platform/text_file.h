#pragma once

#include "platform/result.h"

#include <QString>

#include <optional>
#include <vector>

enum class TextEncoding { Utf8, Windows1252 };

/// What every line that the program writes ends with.
inline constexpr QLatin1StringView LineEnd("\r\n");

struct TextFile {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

/// Valid UTF-8 is read as such, without its byte-order mark; anything else as Windows-1252.
[[nodiscard]] TextFile DecodeText(QByteArrayView bytes);

/// The text in the preferred encoding, or in UTF-8 when it would not be read back the same from that.
[[nodiscard]] QByteArray EncodeText(QStringView text, TextEncoding preferred);

/// Nothing when a character has no byte in that code page.
[[nodiscard]] std::optional<QByteArray> ToWindows1252(QStringView text);

/// A line ends at CR or CR LF; at a lone LF only in a text that holds no CR.
[[nodiscard]] std::vector<QStringView> SplitLines(QStringView text);

[[nodiscard]] Result<TextFile> ReadTextFile(const QString& path);
[[nodiscard]] Result<void> WriteTextFile(const QString& path, QStringView text,
                                         TextEncoding preferred = TextEncoding::Utf8);
