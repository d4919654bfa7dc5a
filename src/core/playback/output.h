#pragma once

#include "core/settings/settings.h"

/// All that tells DirectDraw playback from playback in picture boxes, which is what the defaults describe.
struct Output {
    bool showsThrough = false;     ///< The key colour in an item's picture lets what is behind it be seen.
    bool fitsItemsInFrame = false; ///< An item that sticks out on the left is moved in.
    bool hasStartScreen = false;   ///< In place of the readouts, until the clock starts.
    bool centresPreview = false;
    double readoutScale = 1; ///< Of the readouts' font sizes.

    /// The pointer is part of the paused frame and can take margin lines too. Otherwise it is the system's
    /// own, and can take an item at any time.
    bool drawsPointer = false;

    /// Snapping puts an item's margins on the grid. Otherwise it puts its top-left corner there.
    bool snapsMargins = false;

    /// The preview strip being moved keeps its colour and has a line drawn round it. Otherwise it turns
    /// yellow, as every other readout being moved does.
    bool framesMovedPreview = true;
};

[[nodiscard]] inline Output OutputOf(const Settings& settings)
{
    if (!settings.UseDirectDraw)
        return {};
    return {.showsThrough = settings.ShowThrough,
            .fitsItemsInFrame = true,
            .hasStartScreen = true,
            .centresPreview = true,
            .readoutScale = 1.1,
            .drawsPointer = true,
            .snapsMargins = true,
            .framesMovedPreview = false};
}
