#pragma once

#include "core/playback/item_renderer.h"
#include "platform/surfaces.h"

#include <map>
#include <vector>

/// An item on screen, and how far its effect has got.
class ShownItem {
public:
    ShownItem(const PlayItem& item, const Settings& settings) : item_(&item), settings_(&settings) {}

    [[nodiscard]] const PlayItem& item() const { return *item_; }

    void setRendering(Rendering rendering);

    /// A scroll or a banner moves by passes, not by time.
    void countPass() { ++passes_; }

    /// Highlights the karaoke steps whose time has come, and renders what is coming into view.
    void update(Hundredths time, ItemRenderer& renderer);

    void draw(std::vector<Blit>& frame, std::optional<QRgb> key) const;

private:
    struct Tile {
        QImage surface;
        QPoint origin; ///< In the item's whole picture.
    };

    /// The parts of the picture that show their highlight, in the item's whole picture.
    [[nodiscard]] std::vector<QRect> sung() const;
    void followMovement(ItemRenderer& renderer);

    const PlayItem* item_;
    const Settings* settings_;
    Rendering rendering_;

    /// Of moving text, by their number along its way.
    std::map<int, Tile> tiles_;
    size_t stepsDone_ = 0;
    int passes_ = 0;
};
