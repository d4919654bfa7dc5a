#include "platform/text_file.h"

#include "platform/files.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <ranges>
#include <string_view>

namespace {

/// Where Windows-1252 differs from Latin-1. Its five unassigned bytes stand for themselves, so they survive.
constexpr char16_t FirstSpecialByte = 0x80;
constexpr std::u16string_view SpecialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

constexpr bool IsSpecialByte(char16_t code)
{
    return code >= FirstSpecialByte && code < FirstSpecialByte + SpecialCharacters.size();
}

QString FromWindows1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text)
        if (IsSpecialByte(character.unicode()))
            character = SpecialCharacters[character.unicode() - FirstSpecialByte];
    return text;
}

/// UTF-16 in one byte order, and the byte-order mark that such a file starts with.
struct Utf16Form {
    TextEncoding encoding;
    QStringConverter::Encoding converter;
    QByteArrayView mark;
};

constexpr Utf16Form Utf16Forms[] = {
    {TextEncoding::Utf16LE, QStringConverter::Utf16LE, "\xFF\xFE"},
    {TextEncoding::Utf16BE, QStringConverter::Utf16BE, "\xFE\xFF"},
};

const Utf16Form* Utf16FormOf(TextEncoding encoding)
{
    const auto found = std::ranges::find(Utf16Forms, encoding, &Utf16Form::encoding);
    return found == std::end(Utf16Forms) ? nullptr : found;
}

const Utf16Form* MarkedUtf16Form(QByteArrayView bytes)
{
    const auto found =
        std::ranges::find_if(Utf16Forms, [&](const Utf16Form& form) { return bytes.startsWith(form.mark); });
    return found == std::end(Utf16Forms) ? nullptr : found;
}

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr QChar ByteOrderMark(0xFEFF);

QString WithoutLeadingMarks(QString text)
{
    qsizetype marks = 0;
    while (marks < text.size() && text.at(marks) == ByteOrderMark)
        ++marks;
    if (marks > 0)
        text.remove(0, marks);
    return text;
}

/// How many bytes the UTF-8 character at the start of the bytes takes, or 0 when they do not start with one.
qsizetype Utf8CharacterLength(QByteArrayView bytes)
{
    const auto lead = static_cast<uchar>(bytes.front());
    if (lead < 0x80)
        return 1;
    const qsizetype length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return length <= bytes.size() && bytes.first(length).isValidUtf8() ? length : 0;
}

constexpr bool IsBeyondAscii(char byte)
{
    return static_cast<uchar>(byte) >= 0x80;
}

/// Hands `take` each character beyond ASCII of the text: its bytes, and whether they are a character of
/// UTF-8. Where they are not, they are one byte.
template <typename Take>
void ForEachBeyondAscii(QByteArrayView text, Take&& take)
{
    for (auto at = std::find_if(text.begin(), text.end(), IsBeyondAscii); at != text.end();
         at = std::find_if(at, text.end(), IsBeyondAscii)) {
        const QByteArrayView rest(at, text.end());
        const qsizetype length = Utf8CharacterLength(rest);
        take(rest.first(std::max<qsizetype>(length, 1)), length > 0);
        at += std::max<qsizetype>(length, 1);
    }
}

/// Whether a character of UTF-8 in the line is one that Windows-1252 has too.
bool HasUtf8OfWindows1252(QByteArrayView line, QStringDecoder& utf8)
{
    bool found = false;
    ForEachBeyondAscii(line, [&](QByteArrayView character, bool isUtf8) {
        found = found || (isUtf8 && ToWindows1252(QString(utf8(character))).has_value());
    });
    return found;
}

/// Whether more of the characters beyond ASCII of a line are UTF-8 than are bytes that are not part of one,
/// or as many and one of UTF-8 is a character that Windows-1252 has too, which a line in Windows-1252 would
/// have held as one byte. Windows-1252 makes a character of UTF-8 only where a capital or "ß" happens to
/// stand before a sign such as "…" or "’", and then one of another script: "Spa\xDF\x85" would be "Spa߅".
bool IsMostlyUtf8(QByteArrayView line, QStringDecoder& utf8)
{
    int balance = 0;
    ForEachBeyondAscii(line, [&](QByteArrayView, bool isUtf8) { balance += isUtf8 ? 1 : -1; });
    return balance > 0 || (balance == 0 && HasUtf8OfWindows1252(line, utf8));
}

/// Of the lines of a text that hold more than ASCII, those that are UTF-8 and those that are not.
struct LineCounts {
    int utf8 = 0;
    int mixed = 0; ///< Mostly UTF-8, but for some bytes.
    int other = 0; ///< Mostly not UTF-8.
};

LineCounts CountLines(QByteArrayView bytes, QStringDecoder& utf8)
{
    LineCounts counts;
    ForEachLine(bytes, [&](QByteArrayView line, bool) {
        if (std::ranges::none_of(line, IsBeyondAscii))
            return;
        ++(line.isValidUtf8() ? counts.utf8 : IsMostlyUtf8(line, utf8) ? counts.mixed : counts.other);
    });
    return counts;
}

/// A text most of whose lines beyond ASCII are not UTF-8 is Windows-1252 throughout, also where a line
/// happens to be valid UTF-8. In a tie, the lines of UTF-8 decide when one has a letter that Windows-1252
/// has too, since a text in Windows-1252 would have had it as one byte.
bool IsMostlyUtf8(QByteArrayView bytes, const LineCounts& counts, QStringDecoder& utf8)
{
    const int utf8Lines = counts.utf8 + counts.mixed;
    if (utf8Lines != counts.other)
        return utf8Lines > counts.other;
    bool hasLetter = false;
    ForEachLine(bytes, [&](QByteArrayView line, bool) {
        hasLetter = hasLetter || (IsMostlyUtf8(line, utf8) && HasUtf8OfWindows1252(line, utf8));
    });
    return hasLetter;
}

/// Each character of UTF-8 as such, and each byte that is not part of one as Windows-1252.
void AppendMixed(QString& text, QByteArrayView bytes, QStringDecoder& utf8)
{
    const char* taken = bytes.begin();
    const auto takeUtf8 = [&](const char* end) {
        utf8.resetState();
        text += utf8(QByteArrayView(taken, end));
    };
    ForEachBeyondAscii(bytes, [&](QByteArrayView character, bool isUtf8) {
        if (isUtf8)
            return;
        takeUtf8(character.begin());
        text += FromWindows1252(character);
        taken = character.end();
    });
    takeUtf8(bytes.end());
}

/// Each line that is mostly UTF-8 so, but for its bytes that are not; each other in Windows-1252 throughout.
QString DecodeMixed(QByteArrayView bytes, QStringDecoder& utf8)
{
    QString text;
    text.reserve(bytes.size());
    // The lines up to here that are mostly UTF-8, and their ends, which are the same bytes in both encodings.
    const char* mixedFrom = bytes.begin();
    ForEachLine(bytes, [&](QByteArrayView line, bool) {
        if (std::ranges::none_of(line, IsBeyondAscii) || IsMostlyUtf8(line, utf8))
            return;
        AppendMixed(text, QByteArrayView(mixedFrom, line.begin()), utf8);
        text += FromWindows1252(line);
        mixedFrom = line.end();
    });
    AppendMixed(text, QByteArrayView(mixedFrom, bytes.end()), utf8);
    return text;
}

/// All UTF-8 as UTF-8. Otherwise a text most of whose lines beyond ASCII are not UTF-8 as Windows-1252
/// throughout, and else line by line.
TextFile DecodeLines(QByteArrayView bytes)
{
    // A mark is converted rather than skipped, so that one that starts a later line stays in its text.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString whole = utf8(bytes);
    if (!utf8.hasError())
        return {std::move(whole), TextEncoding::Utf8};
    const LineCounts counts = CountLines(bytes, utf8);
    if (!IsMostlyUtf8(bytes, counts, utf8))
        return {FromWindows1252(bytes), TextEncoding::Windows1252};
    return {.text = DecodeMixed(bytes, utf8),
            .encoding = TextEncoding::Utf8,
            .windows1252Lines = counts.mixed + counts.other};
}

/// UTF-16 by its mark, and any other text by its lines.
TextFile DecodeBytes(QByteArrayView bytes)
{
    if (const Utf16Form* form = MarkedUtf16Form(bytes)) {
        const bool strayByte = bytes.size() % 2 != 0;
        return {WithoutLeadingMarks(QStringDecoder(form->converter).decode(bytes.chopped(strayByte ? 1 : 0))),
                form->encoding, strayByte};
    }
    while (bytes.startsWith(Utf8Mark))
        bytes = bytes.sliced(Utf8Mark.size());
    return DecodeLines(bytes);
}

} // namespace

TextFile DecodeText(QByteArrayView bytes)
{
    // What an editor of DOS put after the last line, which may have no end of its own.
    constexpr QChar DosEndOfFile(0x1A);
    TextFile file = DecodeBytes(bytes);
    while (file.text.endsWith(DosEndOfFile))
        file.text.chop(1);
    return file;
}

std::optional<Failure> MixedEncodingNotice(int windows1252Lines, bool savedAgain)
{
    if (windows1252Lines == 0)
        return std::nullopt;
    const bool one = windows1252Lines == 1;
    return Failure{QString("%1 %2 of this file %3 characters that are not UTF-8 like the rest, and they were "
                           "read as Windows-1252.")
                           .arg(windows1252Lines)
                           .arg(one ? "line" : "lines", one ? "holds" : "hold") +
                       (savedAgain ? "\rWhen the file is saved, it is written in UTF-8 throughout." : ""),
                   "Lines in Windows-1252"};
}

bool IsUtf16(QByteArrayView bytes)
{
    return MarkedUtf16Form(bytes) != nullptr;
}

std::optional<QByteArray> ToWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* next = bytes.data();
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code <= 0xFF && !IsSpecialByte(code))
            *next++ = static_cast<char>(code);
        else if (const auto index = SpecialCharacters.find(code); index != std::u16string_view::npos)
            *next++ = static_cast<char>(FirstSpecialByte + index);
        else
            return std::nullopt;
    }
    return bytes;
}

QByteArray EncodeText(QStringView text, TextEncoding preferred)
{
    // UTF-16 holds every text, lone surrogates too.
    if (const Utf16Form* form = Utf16FormOf(preferred))
        return QStringEncoder(form->converter, QStringConverter::Flag::WriteBom).encode(text);
    if (preferred == TextEncoding::Windows1252)
        if (auto bytes = ToWindows1252(text); bytes && DecodeText(*bytes).text == text)
            return *std::move(bytes);
    return text.toUtf8();
}

std::vector<QStringView> SplitLines(QStringView text)
{
    std::vector<QStringView> lines;
    ForEachLine(text, [&](QStringView line, bool) { lines.push_back(line); });
    return lines;
}

TextLines UsableLines(QStringView text)
{
    if (IsUsableLine(text))
        return {SplitLines(text)};
    TextLines usable;
    ForEachLine(text, [&](QStringView line, bool) {
        if (IsUsableLine(line))
            usable.lines.push_back(line);
        else
            ++usable.unusable;
    });
    return usable;
}

bool IsInvisible(QChar character)
{
    return character.isSpace() || character.category() == QChar::Other_Control ||
           character.category() == QChar::Other_Format;
}

bool HoldsNothingVisible(QStringView line)
{
    return std::ranges::all_of(line, IsInvisible);
}

QStringView TrimLeadingInvisible(QStringView text)
{
    return QStringView(std::ranges::find_if_not(text, IsInvisible), text.end());
}

QStringView TrimInvisible(QStringView text)
{
    const QStringView leading = TrimLeadingInvisible(text);
    return QStringView(leading.begin(),
                       std::ranges::find_if_not(leading | std::views::reverse, IsInvisible).base());
}

Result<TextFile> ReadTextFile(const QString& path)
{
    return ReadFile(path).map(DecodeText);
}

Result<void> WriteTextFile(const QString& path, QStringView text, TextEncoding preferred)
{
    return WriteFile(path, EncodeText(text, preferred));
}
