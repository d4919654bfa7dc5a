#include "core/textlayout/override_codes.h"

#include "core/base/numbers.h"
#include "core/base/text.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int MaxEncoding = 255;
constexpr QStringView AlignmentName = u"\\a";
constexpr QStringView AlphaName = u"\\ak";

/// From the backslash at this position up to the next one.
QStringView CodeAt(QStringView block, qsizetype position)
{
    const QStringView rest = block.sliced(position);
    return rest.left(rest.indexOf(u'\\', 1));
}

std::optional<QStringView> Argument(QStringView block, QStringView name)
{
    const qsizetype position = block.indexOf(name);
    if (position < 0)
        return std::nullopt;
    return CodeAt(block, position).sliced(name.size());
}

/// Up to four digits without a closing "&" are a signed 16-bit value.
std::optional<int> HexadecimalNumber(QStringView text)
{
    const auto end = std::ranges::find_if_not(
        text, [](QChar c) { return std::isxdigit(static_cast<unsigned char>(c.toLatin1())) != 0; });
    const QStringView digits(text.begin(), end);
    bool fits = true;
    const uint bits = digits.isEmpty() ? 0 : digits.toUInt(&fits, 16);
    if (!fits)
        return std::nullopt;
    const bool isShort = digits.size() <= 4 && !text.sliced(digits.size()).startsWith(u'&');
    return isShort ? static_cast<qint16>(bits) : static_cast<qint32>(bits);
}

std::optional<int> ReadNumber(QStringView argument)
{
    const QString text = argument.toString().remove(u' ').remove(u'\t').remove(u'\n');
    if (text.startsWith(u"&H", Qt::CaseInsensitive))
        return HexadecimalNumber(QStringView(text).sliced(2));
    return LeadingIntegerIfFits(text);
}

std::optional<int> Number(QStringView block, QStringView name)
{
    const auto argument = Argument(block, name);
    return argument ? ReadNumber(*argument) : std::nullopt;
}

/// Off wins over on.
std::optional<bool> Switch(QStringView block, QStringView on, QStringView off)
{
    if (block.contains(off))
        return false;
    return block.contains(on) ? std::optional(true) : std::nullopt;
}

} // namespace

OverrideCodes ReadOverrideCodes(QStringView block)
{
    OverrideCodes codes{
        .reset = block.contains(u"\\r"),
        .Fontsize = Number(block, u"\\fs"),
        .Bold = Switch(block, u"\\b1", u"\\b0"),
        .Italic = Switch(block, u"\\i1", u"\\i0"),
        .PrimaryColour = Number(block, u"\\c"),
        .AlphaLevel = Number(block, AlphaName),
        .KaraokeDuration = Number(block, u"\\k"),
    };
    if (const auto name = Argument(block, u"\\fn"))
        codes.Fontname = Trimmed(TrimBlanks(*name).left(MaxFontnameLength));
    if (const auto set = Number(block, u"\\fe"); set && *set >= 0 && *set <= MaxEncoding)
        codes.Encoding = set;
    if (const QStringView code = AlignmentCodeIn(block); !code.isNull())
        codes.Alignment = ReadNumber(code.sliced(AlignmentName.size()));
    return codes;
}

QStringView AlignmentCodeIn(QStringView block)
{
    for (qsizetype at = block.indexOf(AlignmentName); at >= 0; at = block.indexOf(AlignmentName, at + 1))
        if (!block.sliced(at).startsWith(AlphaName))
            return CodeAt(block, at);
    return {};
}

void ApplyBlock(const OverrideCodes& codes, const StyleDef& eventStyle, StyleDef& style)
{
    const int alignment = codes.Alignment.value_or(style.Alignment);
    if (codes.reset)
        style = eventStyle;
    style.Alignment = alignment;
    style.Fontname = codes.Fontname.value_or(style.Fontname);
    style.Fontsize = codes.Fontsize.value_or(style.Fontsize);
    style.Encoding = codes.Encoding.value_or(style.Encoding);
    style.Bold = codes.Bold.value_or(style.Bold);
    style.Italic = codes.Italic.value_or(style.Italic);
    style.PrimaryColour = codes.PrimaryColour.value_or(style.PrimaryColour);
    style.AlphaLevel = codes.AlphaLevel.value_or(style.AlphaLevel);
}

StyleDef ApplyOverrideCodes(QStringView text, qsizetype position, const StyleDef& eventStyle)
{
    StyleDef style = eventStyle;
    for (qsizetype open = text.indexOf(u'{'); open >= 0 && open < position;) {
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            break;
        ApplyBlock(ReadOverrideCodes(text.sliced(open + 1, close - open - 1)), eventStyle, style);
        open = text.indexOf(u'{', close);
    }
    return style;
}

QString CodesBetween(const StyleDef& from, const StyleDef& to)
{
    QString codes;
    if (TrimBlanks(to.Fontname) != TrimBlanks(from.Fontname))
        codes += "\\fn" + Trimmed(to.Fontname);
    if (to.Fontsize != from.Fontsize)
        codes += "\\fs" + QString::number(to.Fontsize);
    if (to.Encoding != from.Encoding)
        codes += "\\fe" + QString::number(to.Encoding);
    if (to.Bold != from.Bold)
        codes += to.Bold ? "\\b1" : "\\b0";
    if (to.Italic != from.Italic)
        codes += to.Italic ? "\\i1" : "\\i0";
    if (to.PrimaryColour != from.PrimaryColour)
        codes += "\\c&H" + QString::number(static_cast<quint32>(to.PrimaryColour), 16).toUpper() + u'&';
    return codes;
}

QString AlignmentCodeBetween(const StyleDef& from, const StyleDef& to)
{
    return to.Alignment == from.Alignment ? QString()
                                          : AlignmentName.toString() + QString::number(to.Alignment);
}

QString OverrideBlock(const QString& codes)
{
    return codes.isEmpty() ? codes : u'{' + codes + u'}';
}
