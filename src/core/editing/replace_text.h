#pragma once

#include "core/settings/settings.h"

#include <optional>

[[nodiscard]] constexpr Qt::CaseSensitivity Sensitivity(bool matchCase)
{
    return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Both change the text in place and count the replacements. An empty search text replaces nothing.

/// Replaces each occurrence, from left to right, without looking at what was put in.
int ReplaceOnce(QString& text, const ReplacePair& pair);

/// Replaces the first occurrence until none is left. A pair whose replacement holds its search text, or that
/// replaces the whole field, is applied once. Nothing, and the text as it was, when the pair has not settled
/// before the text is longer than its length times the longer of the pair's two texts, or when applying it
/// once would make the text too long.
[[nodiscard]] std::optional<qint64> ReplaceUntilGone(QString& text, const ReplacePair& pair);
