#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

#include <span>

/// Applies the pairs, in their order, to the Text of every event as one undo step. Counts the replacements.
qint64 ApplyBatchReplace(Script& script, std::span<const ReplacePair> pairs);

/// Refuses a pair whose replacement is, or holds, its search text.
[[nodiscard]] Result<void> CheckReplacePair(const ReplacePair& pair);

/// The pair as a line of a list in a fixed-pitch font.
[[nodiscard]] QString DescribeReplacePair(const ReplacePair& pair);
