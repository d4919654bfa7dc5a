#pragma once

#include "core/compiler/play_item.h"
#include "core/textlayout/font_cache.h"
#include "platform/result.h"

#include <QImage>

struct Settings;

/// What can be seen of an item. Sounds, commands and moving text have none, nor has a movie before it plays.
struct Rendering {
    QImage picture;
    QImage highlight; ///< Of a karaoke line: the same in the colours of what has been sung.
    QPoint origin;    ///< Where these begin in the item's whole picture.
};

/// Draws items on the key colour.
class ItemRenderer {
public:
    explicit ItemRenderer(const Settings& settings) : settings_(settings) {}

    [[nodiscard]] Result<Rendering> render(const PlayItem& item);

    /// A part of the picture of moving text.
    [[nodiscard]] QImage renderPart(const PlayItem& item, const QRect& area);

private:
    [[nodiscard]] Result<Rendering> renderText(const PlayItem& item, const QRect& area);
    [[nodiscard]] Result<Rendering> renderPicture(const PlayItem& item, const QRect& area) const;

    const Settings& settings_;
    FontCache fonts_;
};
