#include "core/document/script_time.h"

QString FormatScriptTime(qint64 time)
{
    time = std::max<qint64>(time, 0);
    // The time text of what is left of the hour, without its one digit of the hours.
    return QString::number(time / OneHour) + FormatTime(static_cast<Hundredths>(time % OneHour)).sliced(1);
}

Result<void> CheckScriptTime(qint64 time, int row, const QString& title)
{
    if (time <= LatestScriptTime)
        return {};
    return Fail(
        QString("This would give row %1 the time %2, past %3, the latest time that a script can hold.\r"
                "No times were changed.")
            .arg(row + 1)
            .arg(FormatScriptTime(time), FormatScriptTime(LatestScriptTime)),
        title);
}
