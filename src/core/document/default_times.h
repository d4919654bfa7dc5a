#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

// The times that are offered for a row that has none, as late as a script can hold.

/// The usual interval after the End of the row above; without one, the first start time.
[[nodiscard]] inline Hundredths GetDefaultStartTime(const EventRow* above, const Settings& settings)
{
    return HeldTime(above ? qint64{above->End.value()} + settings.DefEventInterval
                          : settings.InitialStartTime);
}

[[nodiscard]] inline Hundredths GetDefaultStartTime(const Script& script, const Settings& settings, int row)
{
    return GetDefaultStartTime(row > 0 ? &script.row(row - 1) : nullptr, settings);
}

[[nodiscard]] inline Hundredths GetDefaultEndTime(const Settings& settings, Hundredths start)
{
    return HeldTime(qint64{start} + settings.DefEventDur);
}
