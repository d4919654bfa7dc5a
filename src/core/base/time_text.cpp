#include "core/base/time_text.h"

#include "core/base/numbers.h"

#include <algorithm>

namespace {

int Field(QStringView characters)
{
    // Nearly every field is plain digits, and a long script has a million of them.
    int value = 0;
    for (const QChar character : characters) {
        if (character < u'0' || character > u'9')
            return LeadingInteger(characters);
        value = value * 10 + (character.unicode() - u'0');
    }
    return value;
}

QChar Digit(int value)
{
    return static_cast<char16_t>(u'0' + value % 10);
}

} // namespace

Hundredths ParseTime(QStringView text)
{
    const QStringView fraction = text.right(2);
    const Hundredths hundredths = fraction.startsWith(u'.') ? Field(fraction.right(1)) * 10 : Field(fraction);
    return Field(text.left(1)) * OneHour + Field(text.mid(2, 2)) * OneMinute +
           Field(text.mid(5, 2)) * OneSecond + hundredths;
}

QString FormatTime(Hundredths time)
{
    time = std::max(time, 0);
    const int minutes = time / OneMinute % 60;
    const int seconds = time / OneSecond % 60;
    const QChar text[] = {
        Digit(time / OneHour), u':', Digit(minutes / 10), Digit(minutes), u':', Digit(seconds / 10),
        Digit(seconds),        u'.', Digit(time / 10),    Digit(time)};
    return QString(text, std::ssize(text));
}

Hundredths ParseDuration(QStringView text)
{
    return Field(text.left(2)) * OneMinute + Field(text.mid(3, 2)) * OneSecond + Field(text.right(2));
}

QString FormatDuration(Hundredths duration)
{
    constexpr Hundredths period = MaxDuration + 1;
    const Hundredths shown = (duration % period + period) % period;
    return QString::asprintf("%02d:%02d.%02d", shown / OneMinute, shown / OneSecond % 60, shown % OneSecond);
}
