#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

// The tools that set how events follow one another. Each is one undo step, and rescales karaoke codes.

/// Lays all events one after another, with the default duration and interval.
[[nodiscard]] Result<void> UseDefaultTimings(Script& script, const Settings& settings);

/// Ends each event where the next one among `rows` starts, less the gap, but keeps the minimum duration.
/// Comments are passed over.
[[nodiscard]] Result<void> MakeEventsContinuous(Script& script, const Settings& settings, RowRange rows);

struct RemovedOverlaps {
    int changed = 0;
    int ignored = 0; ///< They have the next event's times, or would have become too short.

    bool operator==(const RemovedOverlaps&) const = default;
};

/// Shortens each event that runs into the one directly below it, unless either is a comment.
[[nodiscard]] Result<RemovedOverlaps> RemoveOverlaps(Script& script, const Settings& settings, RowRange rows);
