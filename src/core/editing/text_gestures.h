#pragma once

#include "core/styles/karaoke.h"

// What clicks with a key held down do in the text field.

/// Removes the line break at the caret, or puts one after the word there: "\N" with `smartWrap`, else "\n".
[[nodiscard]] TextAndCaret ToggleLineBreak(const QString& text, qsizetype caret, bool smartWrap);

/// In a karaoke code, merges its syllable into the one before; outside the braces, splits the syllable at the
/// caret. Nothing where neither can be done.
[[nodiscard]] std::optional<QString> MergeOrSplitSyllable(const QString& text, qsizetype caret);
