#pragma once

#include "core/settings/settings.h"

#include <optional>

/// The display mode that a script asks for. A value that a script may not ask for is ignored.
struct WantedDisplay {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> depth;

    void askWidth(int pixels);
    void askHeight(int pixels);
    void askDepth(int bits);
};

/// Makes it the chosen resolution. Without DirectDraw a script has no say.
void AdoptWantedDisplay(Settings& settings, const WantedDisplay& wanted);

/// Moves a chosen resolution to the nearest height and depth that are enabled. When none is, it enables
/// 480 lines or 16 bits.
void SelectEnabledPlayRes(Settings& settings);
