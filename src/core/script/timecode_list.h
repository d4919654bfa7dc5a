#pragma once

#include "core/base/progress.h"
#include "core/script/ramp.h"

struct TimecodeOptions {
    Ramp ramp;
    int framesPerSecond = 30;
    bool addNames = false;
    bool removeOverlaps = false; ///< Ends an event a little early when the next follows too closely.
};

/// The file for the captioning firm: time codes and text, between tabs, of the Dialogue, Picture and Build
/// events that have a text.
[[nodiscard]] QString FormatTimecodeList(std::span<const EventRow> events, const TimecodeOptions& options,
                                         Progress& progress);
