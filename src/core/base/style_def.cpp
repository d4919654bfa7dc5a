#include "core/base/style_def.h"

#include "core/base/numbers.h"
#include "core/base/text.h"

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
    return name.startsWith(u'*') ? TrimBlanks(name.sliced(1)) : name;
}

namespace {

constexpr QChar LibraryMark = u'*';

QString WithBlanksForTabs(QStringView text)
{
    return text.toString().replace(u'\t', u' ');
}

QString CutToLength(QString name)
{
    name.truncate(MaxStyleNameLength);
    return Trimmed(name);
}

} // namespace

QString ScriptStyleName(QStringView text)
{
    const QString name = WithBlanksForTabs(text);
    const auto first = std::ranges::find_if(name, [](QChar c) { return c != u' ' && c != LibraryMark; });
    return CutToLength(name.sliced(first - name.begin()));
}

QString LibraryStyleName(QStringView text)
{
    return CutToLength(LibraryMark + ScriptStyleName(text));
}

QString StyleCell(QStringView text, std::span<const StyleDef> library)
{
    const QString plain = ScriptStyleName(text);
    // The library's names are one shorter, so a long name marked as the library's is looked up as it holds
    // it.
    const QString marked = TrimBlanks(WithBlanksForTabs(text)).startsWith(LibraryMark)
                               ? LibraryStyleName(text)
                               : LibraryMark + plain;
    const auto own = std::ranges::find(library, marked, &StyleDef::Name);
    return own != library.end() ? own->Name : plain;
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
    const StyleDef* style = FindStyle(TrimBlanks(name).startsWith(u'*') ? library : scriptStyles, name);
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
