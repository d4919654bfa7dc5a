#pragma once

#include "core/document/event_row.h"

/// What an Effect cell says. Its numbers are as they were typed: any size, and not always whole.
struct TransitionEffect {
    EffectKind kind = EffectKind::None;
    double delay = 0;  ///< Of a scroll or a banner.
    double startY = 0; ///< Of a scroll; so is endY.
    double endY = 0;

    bool operator==(const TransitionEffect&) const = default;
};

/// The numbers stand between semicolons; one that is missing, or that the kind has no use for, is 0.
[[nodiscard]] TransitionEffect ParseEffect(QStringView cell);

/// The cell as the editor writes it, such as "Scroll up;5;400;0". Empty for no effect.
[[nodiscard]] QString FormatEffect(const TransitionEffect& effect);

/// Plain decimal, without a zero before the point.
[[nodiscard]] QString FormatEffectNumber(double number);
