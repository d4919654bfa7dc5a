#include "core/script/embedded_code.h"

#include "platform/text_file.h"

#include <algorithm>

namespace {

constexpr char FirstCharacter = '!';
constexpr int CharacterBits = 6;
constexpr int ByteBits = 8;
constexpr unsigned CharacterMask = (1U << CharacterBits) - 1;
constexpr qsizetype BytesPerLine = EmbeddedLineLength * CharacterBits / ByteBits;

void EncodeLine(QByteArrayView bytes, QByteArray& text)
{
    const auto put = [&](unsigned value) {
        text += static_cast<char>(FirstCharacter + (value & CharacterMask));
    };
    unsigned bits = 0;
    int waiting = 0;
    for (const char byte : bytes) {
        bits = bits << ByteBits | static_cast<quint8>(byte);
        for (waiting += ByteBits; waiting >= CharacterBits; waiting -= CharacterBits)
            put(bits >> (waiting - CharacterBits));
    }
    if (waiting > 0)
        put(bits << (CharacterBits - waiting));
    text.append(LineEnd.data(), LineEnd.size());
}

} // namespace

QByteArray EncodeEmbedded(QByteArrayView bytes)
{
    QByteArray text;
    for (qsizetype first = 0; first < bytes.size(); first += BytesPerLine)
        EncodeLine(bytes.sliced(first, std::min(BytesPerLine, bytes.size() - first)), text);
    return text;
}

void DecodeEmbeddedLine(QStringView line, QByteArray& bytes)
{
    unsigned bits = 0;
    int waiting = 0;
    for (const QChar character : line) {
        bits = bits << CharacterBits | ((character.unicode() - FirstCharacter) & CharacterMask);
        waiting += CharacterBits;
        if (waiting >= ByteBits) {
            waiting -= ByteBits;
            bytes += static_cast<char>(bits >> waiting);
        }
    }
}

bool IsEmbeddedCode(QStringView line)
{
    return std::ranges::all_of(line, [](QChar character) {
        return static_cast<unsigned>(character.unicode() - FirstCharacter) <= CharacterMask;
    });
}
