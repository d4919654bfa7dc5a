#pragma once

#include "core/settings/settings.h"

[[nodiscard]] constexpr Qt::CaseSensitivity Sensitivity(bool matchCase)
{
    return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Both change the text in place and count the replacements. An empty search text replaces nothing.

/// Replaces each occurrence, from left to right, without looking at what was put in.
int ReplaceOnce(QString& text, const ReplacePair& pair);

/// Replaces the first occurrence until none is left. A pair that might never get there is applied once.
qint64 ReplaceUntilGone(QString& text, const ReplacePair& pair);
