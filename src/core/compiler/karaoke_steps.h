#pragma once

#include "core/compiler/play_item.h"

/// When each syllable of the layout is highlighted, the first of them `lead` after the line comes on. There
/// is one step for a syllable (one on each line, where it wraps), or with `continuous` many narrow ones.
[[nodiscard]] std::vector<KaraokeStep> KaraokeStepsOf(const SubtitleLayout& layout, Hundredths lead,
                                                      bool continuous);
