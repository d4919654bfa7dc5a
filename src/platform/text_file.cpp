#include "platform/text_file.h"

#include "platform/files.h"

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

} // namespace

TextFile DecodeText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return {QString::fromUtf8(bytes), TextEncoding::Utf8};
    return {FromWindows1252(bytes), TextEncoding::Windows1252};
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
    if (preferred == TextEncoding::Windows1252)
        if (auto bytes = ToWindows1252(text); bytes && !bytes->isValidUtf8())
            return *std::move(bytes);
    return text.toUtf8();
}

std::vector<QStringView> SplitLines(QStringView text)
{
    std::vector<QStringView> lines;
    ForEachLine(text, [&](QStringView line, bool) { lines.push_back(line); });
    return lines;
}

Result<TextFile> ReadTextFile(const QString& path)
{
    return ReadFile(path).map(DecodeText);
}

Result<void> WriteTextFile(const QString& path, QStringView text, TextEncoding preferred)
{
    return WriteFile(path, EncodeText(text, preferred));
}
