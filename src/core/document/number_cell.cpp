#include "core/document/number_cell.h"

#include "core/base/numbers.h"
#include "core/document/script_time.h"

#include <algorithm>

namespace {

/// A digit of the pattern stands for any digit up to it; its other characters stand for themselves.
bool Fits(QStringView text, QStringView pattern)
{
    return std::ranges::equal(text, pattern, [](QChar character, QChar limit) {
        return limit.isDigit() ? character >= u'0' && character <= limit : character == limit;
    });
}

/// The time text with one digit of the hours, also with tenths, which ParseTime reads as such. Minutes and
/// seconds past 59 are read as ParseTime reads them.
bool IsTimeText(QStringView text)
{
    return Fits(text, u"9:99:99.99") || Fits(text, u"9:99:99.9");
}

constexpr QLatin1StringView NoMargin("0000");

/// Up to 999 hours, the latest script time, so that the length of an event, and a time plus a length, stay
/// within range.
constexpr qsizetype MostDigitsOfTens = 2;

} // namespace

Hundredths TimeForm::parse(QStringView text)
{
    // Read by position, such a time would take its first digit for the hours, and so be given a length and
    // overlaps that it does not have.
    const qsizetype hours = text.indexOf(u':');
    const QStringView tensOfHours = text.first(std::max<qsizetype>(hours - 1, 0));
    if (tensOfHours.isEmpty() || tensOfHours.size() > MostDigitsOfTens ||
        !std::ranges::all_of(tensOfHours, [](QChar digit) { return digit >= u'0' && digit <= u'9'; }) ||
        !IsTimeText(text.sliced(hours - 1)))
        return ParseTime(text);
    return static_cast<Hundredths>(tensOfHours.toInt() * TenHours + ParseTime(text.sliced(hours - 1)));
}

QString TimeForm::format(Hundredths time)
{
    return FormatScriptTime(time);
}

bool TimeForm::isUsual(QStringView text)
{
    return Fits(text, u"9:59:59.99");
}

int MarginForm::parse(QStringView text)
{
    return text == NoMargin ? 0 : LeadingInteger(text);
}

QString MarginForm::format(int pixels)
{
    return pixels == 0 ? QStringLiteral("0000") : QString::asprintf("%04d", pixels);
}

bool MarginForm::isUsual(QStringView text)
{
    return Fits(text, u"9999");
}
