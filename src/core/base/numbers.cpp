#include "core/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace {

int Saturated(double whole)
{
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

/// The text without its blanks, up to the first character that no form of number holds.
std::string NumberCharacters(QStringView text)
{
    constexpr std::string_view allowed = "0123456789+-.&abcdefhoABCDEFHO";
    std::string kept;
    for (const QChar character : text) {
        if (character == u' ' || character == u'\t')
            continue;
        if (allowed.find(character.toLatin1()) == std::string_view::npos)
            break;
        kept += character.toLower().toLatin1();
    }
    return kept;
}

double BitsInBase(std::string_view digits, int base)
{
    quint32 bits = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), bits, base);
    return static_cast<qint32>(bits);
}

double UnsignedDecimal(std::string_view digits)
{
    if (digits.starts_with('-'))
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc::result_out_of_range)
        return value;
    const bool tiny = std::string_view(digits.data(), end).find("e-") != std::string_view::npos;
    return tiny ? 0 : std::numeric_limits<double>::max();
}

} // namespace

int RoundToLong(double x)
{
    return Saturated(std::floor(x + 0.5));
}

int RoundHalfEven(double x)
{
    return Saturated(std::nearbyint(x));
}

int ClampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

double LeadingNumber(QStringView text)
{
    const std::string characters = NumberCharacters(text);
    const std::string_view number = characters;
    if (number.starts_with("&h"))
        return BitsInBase(number.substr(2), 16);
    if (number.starts_with("&o"))
        return BitsInBase(number.substr(2), 8);
    if (number.starts_with('-'))
        return -UnsignedDecimal(number.substr(1));
    return UnsignedDecimal(number.substr(number.starts_with('+') ? 1 : 0));
}

int LeadingInteger(QStringView text)
{
    return RoundHalfEven(LeadingNumber(text));
}

std::optional<int> LeadingIntegerIfFits(QStringView text)
{
    const double whole = std::nearbyint(LeadingNumber(text));
    if (whole < INT_MIN || whole > INT_MAX)
        return std::nullopt;
    return static_cast<int>(whole);
}

QString SignedForm(qint64 value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}
