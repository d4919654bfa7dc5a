#pragma once

#include "core/settings/settings.h"

#include <optional>

[[nodiscard]] constexpr Qt::CaseSensitivity Sensitivity(bool matchCase)
{
    return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

/// Pairs that feed one another could otherwise grow a text until memory runs out. A text that was read
/// longer is kept, but no replacement makes it longer still.
constexpr qsizetype LongestReplacedText = 1'000'000;

// Both change the text in place and count the replacements. An empty search text replaces nothing, and a
// replacement that would make the text longer than `longest` characters, and longer than it was, leaves it
// as it was.

/// Replaces each occurrence, from left to right, without looking at what was put in.
int ReplaceOnce(QString& text, const ReplacePair& pair, qsizetype longest = LongestReplacedText);

/// Replaces the first occurrence until none is left. A pair whose replacement holds its search text, or that
/// replaces the whole field, is applied once. Nothing when the result would be too long, which is also
/// what becomes of a pair that never settles: only one that grows the text can fail to.
[[nodiscard]] std::optional<qint64> ReplaceUntilGone(QString& text, const ReplacePair& pair,
                                                     qsizetype longest = LongestReplacedText);
