#include "core/script/smpte.h"

#include "core/base/numbers.h"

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
    return LeadingInteger(text.left(2)) * OneHour + LeadingInteger(text.mid(3, 2)) * OneMinute +
           LeadingInteger(text.mid(6, 2)) * OneSecond +
           RoundToLong(LeadingNumber(text.right(2)) * OneSecond / framesPerSecond);
}
