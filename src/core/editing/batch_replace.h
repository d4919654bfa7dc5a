#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

#include <span>
#include <vector>

/// A pair that would have made some rows too long, and left them as they were before it.
struct UnsettledPair {
    ReplacePair pair;
    int rows = 0;
};

struct BatchReplaced {
    qint64 replacements = 0;
    std::vector<UnsettledPair> unsettled; ///< In the order of the pairs.
};

/// Applies the pairs, in their order, to the Text of every event as one undo step.
BatchReplaced ApplyBatchReplace(Script& script, std::span<const ReplacePair> pairs);

/// Refuses a pair whose replacement is, or holds, its search text.
[[nodiscard]] Result<void> CheckReplacePair(const ReplacePair& pair);

/// The pair as a line of a list in a fixed-pitch font.
[[nodiscard]] QString DescribeReplacePair(const ReplacePair& pair);
