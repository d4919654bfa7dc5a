#pragma once

#include "core/base/time_text.h"

// SMPTE time codes, hh:mm:ss:ff, at 1 to 30 frames a second.

/// To the nearest frame, with the last two digits of the hours. The time must not be negative.
[[nodiscard]] QString FormatSMPTE(Hundredths time, int framesPerSecond);

/// Reads by position after the hours, which are two digits or three, so any text gives a value. Too many
/// frames run into the next second.
[[nodiscard]] Hundredths ParseSMPTE(QStringView text, int framesPerSecond);
