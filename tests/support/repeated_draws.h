#pragma once

#include "core/textlayout/render.h"

/// A subtitle's picture made the slow and obvious way, by drawing its text once for every offset of its
/// outline and its shadow. RenderSubtitle must give the same pixels.
[[nodiscard]] QImage RenderByRepeatedDraws(const SubtitleLayout& layout, Colour background, FontCache& fonts);
