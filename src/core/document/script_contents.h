#pragma once

#include "core/base/style_def.h"
#include "core/document/event_row.h"
#include "platform/text_file.h"

#include <cmath>
#include <optional>
#include <vector>

/// A WAV file that the script is timed against.
struct WavEntry {
    QString Path;
    Hundredths Offset = 0;  ///< The script time of its first sample.
    Hundredths TimedTo = 0; ///< The greatest End grabbed from it.

    bool operator==(const WavEntry&) const = default;
};

/// Of a script's clock, in percent.
inline constexpr double RealTimeSpeed = 100;

/// A script keeps its speed to four decimals.
inline constexpr double SpeedsPerPercent = 10'000;

/// The speed at which a stored or typed `ClockSpeed` runs, to the decimals that a script keeps, so that it
/// runs as it is saved. A Timer of 0, which is what a blank one reads as, is real time, and so is one below
/// it, at which no clock can run. It is as finite as the speed.
[[nodiscard]] inline double EffectiveSpeed(double speed)
{
    // A speed too great to be counted in its smallest steps has no decimals to lose.
    const double steps = speed * SpeedsPerPercent;
    const double kept = std::isfinite(steps) ? std::round(steps) / SpeedsPerPercent : speed;
    return kept > 0 ? kept : RealTimeSpeed;
}

/// What a script says about itself.
struct ScriptHeader {
    QString Title;
    QString OriginalScript;
    QString OriginalTranslation;
    QString OriginalEditing;
    QString OriginalTiming;
    QString OriginalScriptChecking;
    QString SynchPoint;
    QString ScriptUpdatedBy;
    QString UpdateDetails;

    bool ScriptCollisions = false;     ///< Reverse: earlier lines make room for later ones.
    double ClockSpeed = RealTimeSpeed; ///< As stored: read it through EffectiveSpeed.

    std::vector<WavEntry> WavList;
    std::optional<int> CurrentWav; ///< Index into WavList.

    bool operator==(const ScriptHeader&) const = default;
};

/// What a reader makes of a file, and what a writer needs.
struct ScriptContents {
    ScriptHeader header;
    std::vector<StyleDef> ScriptStyles;
    std::vector<EventRow> events;
    TextEncoding encoding = TextEncoding::Utf8;

    bool operator==(const ScriptContents&) const = default;
};
