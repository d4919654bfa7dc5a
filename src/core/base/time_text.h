#pragma once

#include <QString>

#include <algorithm>

/// A time or a duration in hundredths of a second.
using Hundredths = int;

inline constexpr Hundredths OneSecond = 100;
inline constexpr Hundredths OneMinute = 60 * OneSecond;
inline constexpr Hundredths OneHour = 60 * OneMinute;
/// The earliest time that needs more than the one digit of the hours that the time text has.
inline constexpr Hundredths TenHours = 10 * OneHour;

/// The largest values that the two texts can show: 9:59:59.99 and 99:59.99.
inline constexpr Hundredths MaxTime = TenHours - 1;
inline constexpr Hundredths MaxDuration = 100 * OneMinute - 1;

/// Whether the time text shows this time. A script holds later ones too.
[[nodiscard]] constexpr bool IsValidTime(qint64 time)
{
    return time >= 0 && time <= MaxTime;
}

/// The nearest time that the time text shows.
[[nodiscard]] constexpr Hundredths ClampTime(qint64 time)
{
    return static_cast<Hundredths>(std::clamp<qint64>(time, 0, MaxTime));
}

/// Reads h:mm:ss.hh by position, so any text gives a value. One digit after the point counts as tenths.
[[nodiscard]] Hundredths ParseTime(QStringView text);

/// h:mm:ss.hh with the last digit of the hours. A negative time shows as zero.
[[nodiscard]] QString FormatTime(Hundredths time);

/// Reads mm:ss.hh by position, so any text gives a value.
[[nodiscard]] Hundredths ParseDuration(QStringView text);

/// mm:ss.hh, modulo 100 minutes.
[[nodiscard]] QString FormatDuration(Hundredths duration);
