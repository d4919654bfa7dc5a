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

/// Each line that is valid UTF-8 as such, and each other as Windows-1252.
TextFile DecodeLines(QByteArrayView bytes)
{
    // A mark is converted rather than skipped, so that one that starts a later line stays in its text.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString whole = utf8(bytes);
    if (!utf8.hasError())
        return {std::move(whole), TextEncoding::Utf8};

    TextFile file{.encoding = TextEncoding::Windows1252};
    file.text.reserve(bytes.size());
    bool hasUtf8Letters = false;
    int windows1252Lines = 0;
    qsizetype taken = 0;
    ForEachLine(bytes, [&](QByteArrayView line, bool) {
        // Line ends are the same bytes in both encodings.
        const qsizetype start = line.data() - bytes.data();
        file.text += QLatin1StringView(bytes.sliced(taken, start - taken));
        taken = start + line.size();
        utf8.resetState();
        if (const QString decoded = utf8(line); !utf8.hasError()) {
            hasUtf8Letters = hasUtf8Letters || decoded.size() != line.size();
            file.text += decoded;
        } else {
            file.text += FromWindows1252(line);
            ++windows1252Lines;
        }
    });
    file.text += QLatin1StringView(bytes.sliced(taken));
    if (hasUtf8Letters) {
        file.encoding = TextEncoding::Utf8;
        file.windows1252Lines = windows1252Lines;
    }
    return file;
}

} // namespace

TextFile DecodeText(QByteArrayView bytes)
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

std::optional<Failure> MixedEncodingNotice(int windows1252Lines)
{
    if (windows1252Lines == 0)
        return std::nullopt;
    const bool one = windows1252Lines == 1;
    return Failure{QString("%1 %2 of this file %3 not UTF-8 like the rest, and %4 read as Windows-1252.\r"
                           "When the file is saved, it is written in UTF-8 throughout.")
                       .arg(windows1252Lines)
                       .arg(one ? "line" : "lines", one ? "is" : "are", one ? "was" : "were"),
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

Result<TextFile> ReadTextFile(const QString& path)
{
    return ReadFile(path).map(DecodeText);
}

Result<void> WriteTextFile(const QString& path, QStringView text, TextEncoding preferred)
{
    return WriteFile(path, EncodeText(text, preferred));
}
