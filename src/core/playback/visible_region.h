#pragma once

#include "core/compiler/play_item.h"

struct Settings;

[[nodiscard]] inline bool Moves(const PlayItem& item)
{
    return item.Effect == EffectKind::ScrollUp || item.Effect == EffectKind::Banner;
}

/// Text that moves may be of any length, so it is rendered bit by bit as it comes into view.
[[nodiscard]] inline bool IsMovingText(const PlayItem& item)
{
    return Moves(item) && item.Kind == EventType::Dialogue;
}

/// The empty picture that moving text has at either end when its speed is regulated.
[[nodiscard]] QSize RunIn(const Settings& settings);

/// A rectangle of an item's picture, and where in the frame it is drawn.
struct VisibleRegion {
    QPoint to;
    QRect source; ///< Empty when nothing of the item can be seen.

    bool operator==(const VisibleRegion&) const = default;
};

/// A scroll or a banner has travelled for this many passes; other items stand still.
[[nodiscard]] VisibleRegion VisibleRegionOf(const PlayItem& item, const Settings& settings, int passes = 0);
