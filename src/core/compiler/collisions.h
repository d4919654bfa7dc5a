#pragma once

#include "core/compiler/play_item.h"

#include <optional>
#include <span>

// The items are in order of Start.

/// The first item that comes on while the screen already holds OnScreenLimit others.
[[nodiscard]] std::optional<int> FirstItemOverLimit(std::span<const PlayItem> items);

/// Moves each placed item away from its margin, just far enough to cover no item of the same place that is on
/// screen with it. Earlier items stay nearest the margin; with `reverse`, later ones.
void ResolveCollisions(std::span<PlayItem> items, bool reverse);
