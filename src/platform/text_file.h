#pragma once

#include "platform/result.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

/// What every line that the program writes ends with.
inline constexpr QLatin1StringView LineEnd("\r\n");

struct TextFile {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    bool strayByte = false;   ///< The UTF-16 ended in half a character, which the text leaves out.
    int windows1252Lines = 0; ///< Holding bytes read so among UTF-8, which the encoding then is.
};

/// A text that starts with a UTF-16 byte-order mark is read as UTF-16 in that byte order, whatever its
/// length; one that is all UTF-8 as UTF-8. One most of whose lines beyond ASCII are not UTF-8 is read as
/// Windows-1252 throughout, and is so written back byte for byte. Any other mixes: a line that is mostly
/// UTF-8 is read as UTF-8 but for the bytes that are not, each of which is read as Windows-1252, and a line
/// that is mostly not as Windows-1252 throughout. Its encoding is then UTF-8, so that its lines of UTF-8 keep
/// their bytes and the others their text. Every byte-order mark at the start is dropped, and every DOS
/// end-of-file character at the end.
[[nodiscard]] TextFile DecodeText(QByteArrayView bytes);

/// What the user is told of a file in which DecodeText read bytes of so many lines as Windows-1252 among
/// UTF-8, if any. Of one that is saved again, it says how; one whose text goes into another file is not.
[[nodiscard]] std::optional<Failure> MixedEncodingNotice(int windows1252Lines, bool savedAgain = true);

/// Whether DecodeText reads the bytes as UTF-16.
[[nodiscard]] bool IsUtf16(QByteArrayView bytes);

/// The text in the preferred encoding, or in UTF-8 when DecodeText would not read it back the same from that.
/// UTF-16 starts with its byte-order mark.
[[nodiscard]] QByteArray EncodeText(QStringView text, TextEncoding preferred);

/// Nothing when a character has no byte in that code page.
[[nodiscard]] std::optional<QByteArray> ToWindows1252(QStringView text);

/// Hands `take` each line of the text (a QStringView or a QByteArrayView), without its end, and whether an
/// end follows it. CR LF, CR and LF each end a line.
template <typename Text, typename Take>
void ForEachLine(Text text, Take&& take)
{
    using Char = std::remove_cvref_t<decltype(text.front())>;
    // Searching for each end apart is several times quicker than looking at every character.
    const auto next = [&](char16_t end, qsizetype from) {
        const qsizetype found = text.indexOf(static_cast<Char>(end), from);
        return found < 0 ? text.size() : found;
    };
    qsizetype cr = next(u'\r', 0);
    qsizetype lf = next(u'\n', 0);
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = std::min(cr, lf);
        take(text.sliced(start, end - start), end < text.size());
        start = (lf == cr + 1 ? lf : end) + 1;
        if (cr < start)
            cr = next(u'\r', start);
        if (lf < start)
            lf = next(u'\n', start);
    }
}

/// Each line without its end, as ForEachLine finds them.
[[nodiscard]] std::vector<QStringView> SplitLines(QStringView text);

/// The lines of a text that a reader can use.
struct TextLines {
    std::vector<QStringView> lines; ///< As SplitLines finds them.
    int unusable =
        0; ///< Left out for holding a NUL character, which no text does: they are of another encoding.
};

/// A line that holds a NUL character is of another encoding: no reader can use it.
[[nodiscard]] inline bool IsUsableLine(QStringView line)
{
    return !line.contains(QChar(u'\0'));
}

[[nodiscard]] TextLines UsableLines(QStringView text);

/// What cannot be seen: spaces of every kind (a blank, a tab, a form feed, a no-break space), control
/// characters (a DOS end-of-file) and format characters (a byte-order mark, a zero-width space).
[[nodiscard]] bool IsInvisible(QChar character);

/// A line that holds nothing that can be seen is no line to any reader: it is passed over as an empty one.
[[nodiscard]] bool HoldsNothingVisible(QStringView line);

/// A line of a script or of the settings without what cannot be seen before its key or its section. The text
/// of a field, which no line starts with, loses only its blanks.
[[nodiscard]] QStringView TrimLeadingInvisible(QStringView text);

/// A name read from a text, such as the speaker before a colon or a word of a dictionary, without what cannot
/// be seen at its ends.
[[nodiscard]] QStringView TrimInvisible(QStringView text);

[[nodiscard]] Result<TextFile> ReadTextFile(const QString& path);
[[nodiscard]] Result<void> WriteTextFile(const QString& path, QStringView text,
                                         TextEncoding preferred = TextEncoding::Utf8);
