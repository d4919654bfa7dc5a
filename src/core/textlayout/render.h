#pragma once

#include "core/textlayout/layout.h"

#include <QImage>
#include <QRect>

/// Which of the style's colours the text has, up to its first colour code.
enum class ColourMode { Primary, Secondary, Tertiary };

struct RenderOptions {
    Colour background = Black; ///< An opaque box has the style's BackColour instead.
    bool FullRender = true;    ///< Otherwise the faces alone, without outline and shadow.
    ColourMode colours = ColourMode::Primary;

    /// The play frame, when the scroll speed is regulated: a banner then has the frame's width of empty
    /// picture at either end, and a scroll its height.
    QSize runIn{0, 0};
};

/// The text with room for its outline and shadow, and the run-in. It may be far too large to draw whole.
[[nodiscard]] QSize SubtitlePictureSize(const SubtitleLayout& layout, QSize runIn = {0, 0});

/// Where the picture's left edge stands in a play frame of this width.
[[nodiscard]] int SubtitleLeft(const SubtitleLayout& layout, int frameWidth);

/// Where each line's faces stand in the picture.
[[nodiscard]] std::vector<QRect> LineRects(const SubtitleLayout& layout, QSize runIn = {0, 0});

/// The part of the picture that lies in `area`, hard-edged, as Format_RGB32; null when no part does. Time and
/// memory follow the area, so ask only for what can be seen. Neighbouring areas join without a seam.
[[nodiscard]] QImage RenderSubtitle(const SubtitleLayout& layout, const RenderOptions& options,
                                    const QRect& area, FontCache& fonts);
