#include "core/base/style_def.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "platform/text_file.h"

#include <algorithm>

HorizontalPlace HorizontalPlaceOf(int alignment)
{
    if (alignment == 1 || alignment == 5 || alignment == 9)
        return HorizontalPlace::Left;
    if (alignment == 3 || alignment == 7 || alignment == 11)
        return HorizontalPlace::Right;
    return HorizontalPlace::Centre;
}

VerticalPlace VerticalPlaceOf(int alignment)
{
    if (alignment >= 5 && alignment <= 7)
        return VerticalPlace::Top;
    if (alignment >= 9 && alignment <= 11)
        return VerticalPlace::Middle;
    return VerticalPlace::Bottom;
}

StyleDef DefaultStyle()
{
    return {
        .Name = DefaultStyleName,
        .Fontname = "Arial",
        .Fontsize = 20,
        .PrimaryColour = Yellow,
        .SecondaryColour = Yellow,
        .TertiaryColour = Yellow,
        .BackColour = WindowText,
        .Bold = true,
        .BorderStyle = OutlineAndShadow,
        .Outline = 3,
        .Alignment = 2,
        .MarginL = 30,
        .MarginR = 30,
        .MarginV = 30,
    };
}

QString FormatStyleValues(const StyleDef& style)
{
    QString values = Trimmed(style.Fontname);
    for (const int value :
         {style.Fontsize, style.PrimaryColour, style.SecondaryColour, style.TertiaryColour, style.BackColour,
          StoredFlag(style.Bold), StoredFlag(style.Italic), style.BorderStyle, style.Outline, style.Shadow,
          style.Alignment, style.MarginL, style.MarginR, style.MarginV, style.AlphaLevel, style.Encoding})
        values += u',' + QString::number(value);
    return values;
}

QStringView PlainStyleName(QStringView name)
{
    name = TrimBlanks(name);
    return name.startsWith(LibraryMark) ? TrimBlanks(name.sliced(1)) : name;
}

namespace {

QString WithBlanksForTabs(QStringView text)
{
    return text.toString().replace(u'\t', u' ');
}

/// A character of two UTF-16 units that the cut would halve goes whole, and what cannot be seen is not left
/// at the end.
QStringView CutToLength(QStringView name, qsizetype length = MaxStyleNameLength)
{
    return TrimInvisible(CutWhole(name, length));
}

/// ScriptStyleName of a text without tabs, as a part of it.
QStringView PlainPart(QStringView text)
{
    while (!text.isEmpty() && (IsInvisible(text.front()) || text.front() == LibraryMark))
        text = text.sliced(1);
    return CutToLength(text);
}

} // namespace

QString ScriptStyleName(QStringView text)
{
    return text.contains(u'\t') ? ScriptStyleName(WithBlanksForTabs(text)) : PlainPart(text).toString();
}

QString LibraryStyleName(QStringView text)
{
    return CutToLength(LibraryMark + ScriptStyleName(text)).toString();
}

QString StyleCell(QStringView text, std::span<const StyleDef> library)
{
    if (text.contains(u'\t'))
        return StyleCell(WithBlanksForTabs(text), library);
    const QStringView plain = PlainPart(text);
    // The library's names are one shorter, with their "*", so a long one is looked up as the library holds
    // it.
    const QStringView wanted = TrimLeadingInvisible(text).startsWith(LibraryMark)
                                   ? CutToLength(plain, MaxStyleNameLength - 1)
                                   : plain;
    const auto own = std::ranges::find_if(library, [&](const StyleDef& style) {
        return style.Name.size() == wanted.size() + 1 && style.Name.startsWith(LibraryMark) &&
               QStringView(style.Name).sliced(1) == wanted;
    });
    return own != library.end() ? own->Name : plain.toString();
}

const StyleDef* FindStyle(std::span<const StyleDef> styles, QStringView name)
{
    const auto found = std::ranges::find(styles, TrimBlanks(name),
                                         [](const StyleDef& style) { return TrimBlanks(style.Name); });
    return found == styles.end() ? nullptr : &*found;
}

const StyleDef& ResolveStyle(QStringView name, std::span<const StyleDef> library,
                             std::span<const StyleDef> scriptStyles)
{
    const StyleDef* style =
        FindStyle(TrimBlanks(name).startsWith(LibraryMark) ? library : scriptStyles, name);
    return style ? *style : library.front();
}

void SortStyles(std::span<StyleDef> styles)
{
    std::ranges::stable_sort(styles, std::less{}, &StyleDef::Name);
}

void SortLibraryStyles(std::span<StyleDef> library)
{
    if (!library.empty())
        SortStyles(library.subspan(1));
}
