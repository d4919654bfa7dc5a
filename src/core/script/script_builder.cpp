#include "core/script/script_builder.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/script/script_format.h"

#include <algorithm>

namespace {

template <int StyleDef::*Field>
void Number(StyleDef& style, QStringView text)
{
    ReadNumber(style.*Field, text);
}

template <bool StyleDef::*Field>
void Flag(StyleDef& style, QStringView text)
{
    style.*Field = LeadingInteger(text) != 0;
}

/// A style line names one of the script's own styles, unless the library has it.
void StyleName(StyleDef& style, QStringView text)
{
    style.Name = ScriptStyleName(text);
}

void Fontname(StyleDef& style, QStringView text)
{
    style.Fontname = Trimmed(text.left(MaxFontnameLength));
}

void CharacterSet(StyleDef& style, QStringView text)
{
    if (const int value = LeadingInteger(text); value >= 0 && value <= 255)
        style.Encoding = value;
}

constexpr std::array StyleFieldReaders = {
    StyleName,
    Fontname,
    Number<&StyleDef::Fontsize>,
    Number<&StyleDef::PrimaryColour>,
    Number<&StyleDef::SecondaryColour>,
    Number<&StyleDef::TertiaryColour>,
    Number<&StyleDef::BackColour>,
    Flag<&StyleDef::Bold>,
    Flag<&StyleDef::Italic>,
    Number<&StyleDef::BorderStyle>,
    Number<&StyleDef::Outline>,
    Number<&StyleDef::Shadow>,
    Number<&StyleDef::Alignment>,
    Number<&StyleDef::MarginL>,
    Number<&StyleDef::MarginR>,
    Number<&StyleDef::MarginV>,
    Number<&StyleDef::AlphaLevel>,
    CharacterSet,
};

} // namespace

std::optional<KeyedLine> KeyedLine::of(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return KeyedLine{line.first(colon), TrimBlanks(line.sliced(colon + 1))};
}

bool KeyedLine::is(QStringView name) const
{
    return SameIgnoringCase(key, name);
}

EventType KeyedLine::eventType() const
{
    for (const EventTypeName& type : EventTypeNames)
        if (key == type.name || key.compare(type.name, Qt::CaseInsensitive) == 0)
            return type.type;
    return EventType::Comment;
}

std::optional<QStringView> TakeField(QStringView& rest)
{
    const auto comma = std::ranges::find(rest, u',');
    if (comma == rest.end())
        return std::nullopt;
    const QStringView field(rest.begin(), comma);
    rest = rest.sliced(field.size() + 1);
    return field;
}

void ReadNumber(int& field, QStringView text)
{
    field = LeadingIntegerIfFits(text).value_or(field);
}

void ReadStyleField(StyleDef& style, int field, QStringView text)
{
    StyleFieldReaders.at(field)(style, text);
}

ScriptBuilder::ScriptBuilder(const ReadContext& context) : context_(context)
{
    reading.contents.header.ScriptCollisions = context.settings.ReverseCollisions;
}

bool ScriptBuilder::readHeaderLine(const KeyedLine& line)
{
    Reading& into = headerReading();
    ScriptHeader& header = into.contents.header;
    const auto credit =
        std::ranges::find_if(CreditKeys, [&](const CreditKey& each) { return line.is(each.key); });
    if (credit != CreditKeys.end())
        header.*credit->field = line.value.toString();
    else if (line.is(u"Original Editting"))
        header.OriginalEditing = line.value.toString();
    else if (line.is(u"Timer"))
        header.ClockSpeed = LeadingNumber(line.value);
    else if (line.is(u"Collisions"))
        header.ScriptCollisions = SameIgnoringCase(line.value, u"Reverse");
    else if (line.is(u"PlayResY"))
        into.display.askHeight(LeadingInteger(line.value));
    else if (line.is(u"PlayDepth"))
        into.display.askDepth(LeadingInteger(line.value));
    else
        return false;
    return true;
}

bool ScriptBuilder::hasStyle(QStringView name) const
{
    const QString cell = StyleCell(name, context_.settings.LocalStyles);
    return cell.startsWith(LibraryMark) || FindStyle(reading.contents.ScriptStyles, cell) ||
           (inserting() && FindStyle(context_.insertInto->ScriptStyles, cell));
}

bool ScriptBuilder::addStyle(const StyleDef& style)
{
    auto& styles = reading.contents.ScriptStyles;
    if (styles.size() + (inserting() ? context_.insertInto->ScriptStyles.size() : 0) >= MaxStyles)
        return false;
    styles.push_back(style);
    return true;
}

QString ScriptBuilder::styleCell(QStringView name)
{
    QString& cell = styleCells_[name];
    if (cell.isNull())
        cell = StyleCell(name, context_.settings.LocalStyles);
    return cell;
}

QString ScriptBuilder::sharedCell(QStringView text)
{
    if (text.isEmpty())
        return {};
    QString& cell = cells_[text];
    if (cell.isNull())
        cell = text.toString();
    return cell;
}
