#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

// The times that are offered for a row that has none.

/// The first start time, or the usual interval after the End of the row above.
[[nodiscard]] inline Hundredths GetDefaultStartTime(const Script& script, const Settings& settings, int row)
{
    if (row <= 0)
        return ClampTime(settings.InitialStartTime);
    return ClampTime(qint64{script.row(row - 1).End.value()} + settings.DefEventInterval);
}

[[nodiscard]] inline Hundredths GetDefaultEndTime(const Settings& settings, Hundredths start)
{
    return ClampTime(qint64{start} + settings.DefEventDur);
}
