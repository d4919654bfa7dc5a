#pragma once

#include "core/compiler/play_item.h"

class FontCache;
struct Settings;

struct Margins {
    int MarginL = 0;
    int MarginR = 0;
    int MarginV = 0;

    bool operator==(const Margins&) const = default;
};

[[nodiscard]] Margins MarginsOf(const PlayItem& item);

/// Sets the item's position from its margins, its alignment and its size, heeding no other item.
void PlaceEvent(PlayItem& item, QSize frame);

/// Wraps a subtitle between its margins, and finds its size and its karaoke steps. Other items stay as they
/// are.
void LayOutItem(PlayItem& item, const Settings& settings, FontCache& fonts);

/// Gives the item these margins, lays it out and places it. It no longer makes room for other items.
/// Its picture must be rendered again.
void ApplyMargins(PlayItem& item, Margins margins, const Settings& settings);

/// The reverse of PlaceEvent: the margins that hold the item, wrapped as it is, with its top-left corner at
/// `position`. Each is from 1 to MaxMargin, as a row reads 0 as its style's margin.
[[nodiscard]] Margins MarginsAt(const PlayItem& item, QPoint position, QSize frame);
