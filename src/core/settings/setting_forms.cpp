#include "core/settings/setting_forms.h"

#include "core/base/numbers.h"

#include <QDir>

#include <algorithm>

namespace {

/// A form that is stored as a whole number.
template <typename T, typename FromNumber, typename ToNumber>
SettingForm<T> Numeric(FromNumber fromNumber, ToNumber toNumber)
{
    return {[fromNumber](QStringView value, IniLayout) -> std::optional<T> {
                if (const auto number = LeadingIntegerIfFits(value))
                    return fromNumber(*number);
                return std::nullopt;
            },
            [toNumber](const T& value) { return SignedForm(toNumber(value)); }};
}

QString FlagFields(bool first, bool second)
{
    return u',' + SignedForm(StoredFlag(first)) + u',' + SignedForm(StoredFlag(second));
}

std::optional<MacroDef> ReadMacro(QStringView value, IniLayout)
{
    const auto fields = value.split(u',');
    if (fields.size() < 4) {
        const auto complete = fields.first(fields.size() - 1);
        return MacroDef{complete.value(0).toString(), complete.value(1).toString()};
    }
    // The text may hold commas, so the other fields are counted from the end.
    const auto rest = fields.last(3);
    return MacroDef{
        .Text = value.first(rest[0].data() - value.data() - 1).toString(),
        .Field = rest[0].toString(),
        .NextField = LeadingInteger(rest[1]) != 0,
        .NextRow = LeadingInteger(rest[2]) != 0,
    };
}

QString Coded(QString text)
{
    return text.replace(",", "{\\cm}").replace(" ", "{\\sp}");
}

QString Decoded(QStringView text)
{
    return text.toString().replace("{\\cm}", ",").replace("{\\sp}", " ");
}

std::optional<ReplacePair> ReadPair(QStringView value, IniLayout)
{
    const auto fields = value.split(u',');
    if (fields.size() < 4)
        return std::nullopt;
    return ReplacePair{Decoded(fields[0]), Decoded(fields[1]), LeadingInteger(fields[2]) != 0,
                       LeadingInteger(fields[3]) != 0};
}

} // namespace

SettingForm<int> Number(int lowest, int highest)
{
    return Numeric<int>(
        [=](int number) {
            return number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
        },
        std::identity{});
}

SettingForm<int> Clamped(int lowest, int highest)
{
    return Numeric<int>([=](int number) { return std::clamp(number, lowest, highest); }, std::identity{});
}

SettingForm<bool> Flag()
{
    return Numeric<bool>([](int number) { return number == StoredFlag(true); }, StoredFlag);
}

SettingForm<bool> LooseFlag()
{
    return Numeric<bool>([](int number) { return number != 0; }, StoredFlag);
}

SettingForm<QString> Text()
{
    return {[](QStringView value, IniLayout) { return value.toString(); }, std::identity{}};
}

SettingForm<QString> ExistingFolder()
{
    return {[](QStringView value, IniLayout) {
                const QString path = value.toString();
                return !path.isEmpty() && QDir(path).exists() ? std::optional(path) : std::nullopt;
            },
            std::identity{}};
}

SettingForm<double> Decimal()
{
    return {[](QStringView value, IniLayout) { return LeadingNumber(value); },
            [](double value) { return (value < 0 ? "" : " ") + QString::number(value + 0.0, 'g', 15); }};
}

SettingForm<int> Twips()
{
    return Numeric<int>([](int twips) { return RoundToLong(static_cast<double>(twips) / TwipsPerPixel); },
                        [](int pixels) { return ClampToInt(qint64{pixels} * TwipsPerPixel); });
}

SettingForm<double> FractionalTwips()
{
    return Numeric<double>([](int twips) { return static_cast<double>(twips) / TwipsPerPixel; },
                           [](double pixels) { return RoundToLong(pixels * TwipsPerPixel); });
}

SettingForm<Hundredths> Timing()
{
    return {[](QStringView value, IniLayout layout) -> std::optional<Hundredths> {
                const double time = LeadingNumber(value) * (layout == IniLayout::Oldest ? 10 : 1);
                const int whole = RoundHalfEven(time);
                return IsValidTime(whole) ? std::optional(whole) : std::nullopt;
            },
            SignedForm};
}

SettingForm<int> RowPixels()
{
    return {[](QStringView value, IniLayout layout) {
                return layout == IniLayout::Current ? Clamped(MinRowHeight, MaxRowHeight).read(value, layout)
                                                    : std::nullopt;
            },
            SignedForm};
}

SettingForm<bool> CollisionsMode()
{
    return {[](QStringView value, IniLayout) { return value.compare(u"Reverse", Qt::CaseInsensitive) == 0; },
            [](bool reverse) { return reverse ? "Reverse" : "Normal"; }};
}

SettingForm<Synch> SynchChoice()
{
    return Numeric<Synch>(
        [](int number) { return number == 1 || number == 2 ? static_cast<Synch>(number) : Synch::Manual; },
        [](Synch method) { return static_cast<int>(method); });
}

SettingForm<std::optional<int>> OptionalIndex()
{
    using Index = std::optional<int>;
    return Numeric<Index>(
        [](int number) { return std::optional<Index>(number > 0 ? Index(number - 1) : Index()); },
        [](Index index) { return index.value_or(-1) + 1; });
}

SettingForm<MacroDef> MacroFields()
{
    return {ReadMacro, [](const MacroDef& macro) {
                return macro.Text + u',' + macro.Field + FlagFields(macro.NextField, macro.NextRow);
            }};
}

SettingForm<ReplacePair> PairFields()
{
    return {ReadPair, [](const ReplacePair& pair) {
                return Coded(pair.Find) + u',' + Coded(pair.Replace) +
                       FlagFields(pair.MatchCase, pair.WholeField);
            }};
}
