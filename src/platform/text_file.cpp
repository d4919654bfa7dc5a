#include "platform/text_file.h"

#include "platform/files.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

TextEncoding EncodingOf(QByteArrayView bytes)
{
    if (const Utf16Form* form = MarkedUtf16Form(bytes))
        return form->encoding;
    return bytes.isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

} // namespace

TextFile DecodeText(QByteArrayView bytes)
{
    const TextEncoding encoding = EncodingOf(bytes);
    if (const Utf16Form* form = Utf16FormOf(encoding)) {
        const bool strayByte = bytes.size() % 2 != 0;
        return {QStringDecoder(form->converter).decode(bytes.chopped(strayByte ? 1 : 0)), encoding,
                strayByte};
    }
    if (encoding == TextEncoding::Utf8)
        return {QString::fromUtf8(bytes), encoding};
    return {FromWindows1252(bytes), encoding};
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
        if (auto bytes = ToWindows1252(text); bytes && EncodingOf(*bytes) == preferred)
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

Result<TextFile> ReadTextFile(const QString& path)
{
    return ReadFile(path).map(DecodeText);
}

Result<void> WriteTextFile(const QString& path, QStringView text, TextEncoding preferred)
{
    return WriteFile(path, EncodeText(text, preferred));
}
