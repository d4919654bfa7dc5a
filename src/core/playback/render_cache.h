#pragma once

#include "core/playback/item_renderer.h"

#include <deque>
#include <span>

class Clock;

/// The queue of the items still to come. Those at its head are rendered before they are due.
class RenderCache {
public:
    static constexpr int LookAhead = 18;

    RenderCache(std::span<const PlayItem> items, ItemRenderer& renderer, const Clock& clock);

    /// The number of items when all have been taken.
    [[nodiscard]] int NextPlayItem() const { return NextPlayItem_; }
    [[nodiscard]] bool atEnd() const { return NextPlayItem_ >= std::ssize(items_); }
    [[nodiscard]] bool CacheExhausted() const { return ahead_.empty() && !atEnd(); }

    /// Drops what is rendered, and fills up from this item on.
    [[nodiscard]] Result<void> reset(int item);

    /// Tops up between two ticks. With enough in hand it leaves off before it would delay the next.
    [[nodiscard]] Result<void> LoadLookAhead();

    /// Hands out the next item's pictures, which must be there.
    [[nodiscard]] Rendering take();

private:
    [[nodiscard]] int RenderedAhead() const { return static_cast<int>(ahead_.size()); }

    /// Renders up to LookAhead items; beyond `atLeast`, only while there is time.
    [[nodiscard]] Result<void> fill(int atLeast);

    std::span<const PlayItem> items_;
    ItemRenderer& renderer_;
    const Clock& clock_;
    int NextPlayItem_ = 0;
    std::deque<Rendering> ahead_;
};
