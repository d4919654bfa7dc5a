#pragma once

#include "core/editing/field.h"
#include "platform/result.h"

#include <optional>

struct Settings;

/// What the three time fields hold. Typing changes one of them; the functions below bring the others in line.
/// Their times may be any that a script can hold; the functions never cut one to fit.
struct TimeFields {
    Hundredths start = 0;
    Hundredths end = 0;
    Hundredths duration = 0;

    bool operator==(const TimeFields&) const = default;
};

/// On coming to a field: offers an End where the one shown is of no use. `given` is the one of the End and
/// the duration that the user typed or stepped, if either: a given End is no offer's to replace, and a given
/// duration is kept, the End following it.
[[nodiscard]] TimeFields OfferEnd(TimeFields times, Field field, std::optional<Field> given,
                                  const Settings& settings);

/// The plus and minus keys. A moved Start keeps `kept`, the End or the duration. A step that would cross a
/// limit, or give a time that a script cannot hold, is not taken.
[[nodiscard]] TimeFields StepTime(TimeFields times, Field field, int step, Field kept,
                                  const Settings& settings);

/// On Enter in a field: the End comes after the Start, and the duration is their difference. The End may
/// then lie past what a script can hold, which `CheckHeld` refuses.
[[nodiscard]] TimeFields SettleTimes(TimeFields times, Field field, const Settings& settings);

/// Refuses the times that an entry would give a row where a script cannot hold them, naming the row.
[[nodiscard]] Result<void> CheckHeld(const EventRow& entered, int row);
