#pragma once

#include "core/editing/field.h"

struct Settings;

/// What the three time fields hold. Typing changes one of them; the functions below bring the others in line,
/// and never give a time that an event may not have.
struct TimeFields {
    Hundredths start = 0;
    Hundredths end = 0;
    Hundredths duration = 0;

    bool operator==(const TimeFields&) const = default;
};

/// On coming to a field: offers an End where the one shown is of no use.
[[nodiscard]] TimeFields OfferEnd(TimeFields times, Field field, const Settings& settings);

/// The plus and minus keys. A step that would cross a limit is not taken.
[[nodiscard]] TimeFields StepTime(TimeFields times, Field field, int step, const Settings& settings);

/// On Enter in a field: the End comes after the Start, and the duration is their difference.
[[nodiscard]] TimeFields SettleTimes(TimeFields times, Field field, const Settings& settings);
