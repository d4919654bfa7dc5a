#include "core/script/smpte.h"

#include "core/base/numbers.h"

#include <algorithm>

QString FormatSMPTE(Hundredths time, int framesPerSecond)
{
    const double frameLength = static_cast<double>(OneSecond) / framesPerSecond;
    const int frames = RoundToLong(time % OneSecond / frameLength);
    const bool carries = frames == framesPerSecond;
    const int seconds = time / OneSecond + (carries ? 1 : 0);
    return QString::asprintf("%02d:%02d:%02d:%02d", seconds / 3600 % 100, seconds / 60 % 60, seconds % 60,
                             carries ? 0 : frames);
}

Hundredths ParseSMPTE(QStringView text, int framesPerSecond)
{
    // A third digit of the hours, as a time code of a row of a hundred hours and more has, counts; so the
    // hours of a time that the script can hold are read whole.
    const qsizetype moreHours = std::clamp<qsizetype>(text.indexOf(u':') - 2, 0, 1);
    const QStringView code = text.sliced(moreHours);
    return LeadingInteger(text.left(moreHours + 2)) * OneHour + LeadingInteger(code.mid(3, 2)) * OneMinute +
           LeadingInteger(code.mid(6, 2)) * OneSecond +
           RoundToLong(LeadingNumber(code.right(2)) * OneSecond / framesPerSecond);
}
