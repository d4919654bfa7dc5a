#pragma once

#include "core/settings/settings.h"

#include <array>
#include <optional>
#include <span>

/// Values of modes, the best first.
using ModeOrder = std::array<int, 4>;

/// A height of the play frame, or a colour depth, that can be chosen while its flag is on.
struct DisplayMode {
    int value;
    bool Settings::*enabled;
    ModeOrder tried; ///< Itself, then those that take its place when it is disabled.
};

/// Modes of which one is in use.
struct DisplayModeGroup {
    std::span<const DisplayMode> modes;
    ModeOrder otherwise; ///< Tried for a value that is no mode. The first is the usual mode.

    /// The mode that stands for what the settings hold, whatever that is.
    int (*current)(const Settings&);
    void (*choose)(Settings&, int value);
};

[[nodiscard]] DisplayModeGroup Resolutions();
[[nodiscard]] DisplayModeGroup ColourDepths();

/// The enabled mode that is to serve for this value, if any is enabled.
[[nodiscard]] std::optional<int> NearestEnabledMode(const Settings& settings, const DisplayModeGroup& group,
                                                    int value);

/// Moves the choice to an enabled mode, if it is not on one and there is one.
void ChooseEnabledMode(Settings& settings, const DisplayModeGroup& group);

/// Switches on the flags of the resolution and the depth in use, if playback has a mode of its own.
void EnableChosenModes(Settings& settings);

/// Makes the play frame the screen's size, unless playback has a resolution of its own.
void FitPlayFrameToScreen(Settings& settings, QSize screen);
