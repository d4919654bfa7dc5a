#pragma once

#include "core/document/script.h"

enum class ShiftedEnds { StartAndEnd, StartOnly, EndOnly };

struct Shift {
    RowRange rows;
    Hundredths amount = 0;
    ShiftedEnds ends = ShiftedEnds::StartAndEnd;
};

/// Times stop at zero, and karaoke codes stay as they are. Refuses a shift that would take a time later than
/// a script can hold.
[[nodiscard]] Result<void> ShiftTimes(Script& script, const Shift& shift);
