#pragma once

#include "core/document/scope.h"

#include <optional>

// A speed is a percentage of real time. A ramp time is how far the last End moves when a speed is applied.

/// The speeds that can always be typed.
inline constexpr double SpeedStep = 0.0001;
inline constexpr double MaxSpeed = 999.9999;

/// The places before the point of a speed that can be typed: those of the greatest that can always be typed,
/// or of the speed in force where that is faster, so that it can be shown and kept.
[[nodiscard]] int SpeedPlaces(const Script& script);

/// As an undo step of its own. A speed that runs as the one in force changes nothing.
void SetClockSpeed(Script& script, double speed);

/// Folds a speed above zero into the times, as one undo step, and lets the clock run at real time. The whole
/// script is stretched about time zero; selected rows about the Start of the first of them.
[[nodiscard]] Result<void> ApplyTimerSpeed(Script& script, double speed, Scope scope);

/// In seconds, for the whole script.
[[nodiscard]] double RampOfSpeed(const Script& script, double speed);

/// The speed that gives a ramp time of these seconds; nothing when no speed does. Refuses a ramp time that
/// needs a speed which cannot be typed, by its places.
[[nodiscard]] Result<std::optional<double>> SpeedForRamp(const Script& script, double seconds, Scope scope);
