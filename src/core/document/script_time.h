#pragma once

#include "core/document/number_cell.h"
#include "platform/result.h"

#include <algorithm>

// The times that a row can hold run from zero to LatestScriptTime, whatever its fields and the time texts
// show.

/// The nearest time that a row can hold.
[[nodiscard]] constexpr Hundredths ClampScriptTime(qint64 time)
{
    return static_cast<Hundredths>(std::clamp<qint64>(time, 0, LatestScriptTime));
}

/// With all its hours, also where they are more than a row can hold.
[[nodiscard]] QString FormatScriptTime(qint64 time);

/// Refuses, under this title, a time that a command would give a row and that no row can hold, naming both.
/// The row counts from 0. A time before zero is not refused, since it stops at zero.
[[nodiscard]] Result<void> CheckScriptTime(qint64 time, int row, const QString& title);
