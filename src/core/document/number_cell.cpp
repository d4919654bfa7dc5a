#include "core/document/number_cell.h"

#include "core/base/numbers.h"

#include <algorithm>

namespace {

/// A digit of the pattern stands for any digit up to it; its other characters stand for themselves.
bool Fits(QStringView text, QStringView pattern)
{
    return std::ranges::equal(text, pattern, [](QChar character, QChar limit) {
        return limit.isDigit() ? character >= u'0' && character <= limit : character == limit;
    });
}

constexpr QLatin1StringView NoMargin("0000");

} // namespace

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
