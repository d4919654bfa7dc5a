#pragma once

#include "core/base/time_text.h"

#include <algorithm>

/// A stretch of a WAV, timed from its first sample. The user may leave the start after the end.
struct WavSpan {
    Hundredths start = 0;
    Hundredths end = 0;

    [[nodiscard]] Hundredths duration() const { return std::max(end - start, 0); }

    bool operator==(const WavSpan&) const = default;
};

/// `&WavSpan::start` or `&WavSpan::end`.
using WavEdge = Hundredths WavSpan::*;
