#pragma once

#include "core/playback/shown_item.h"

#include <optional>
#include <span>
#include <vector>

/// The items on screen, in the order in which they came on. Items are named by their index.
class Stage {
public:
    Stage(std::span<const PlayItem> items, const Settings& settings, ItemRenderer& renderer);

    /// One pass: takes off the items that have ended, and steps the effects of the others.
    void advance(Hundredths time);

    void show(int item, Rendering rendering);

    /// Gives an item new pictures, if it is on screen. Its effect goes on from where it was.
    void replace(int item, Rendering rendering);

    void clear() { OnScreenItems_.clear(); }

    /// Whether a scroll or a banner is on screen.
    [[nodiscard]] bool Animating() const;

    /// The last in start order of the items on screen, or of those that lie under a point.
    [[nodiscard]] std::optional<int> latest(std::optional<QPoint> under = {}) const;

    void draw(std::vector<Blit>& frame) const;

private:
    [[nodiscard]] int indexOf(const ShownItem& shown) const;

    std::span<const PlayItem> items_;
    const Settings& settings_;
    ItemRenderer& renderer_;
    std::vector<ShownItem> OnScreenItems_;
    Hundredths time_ = 0;
};
