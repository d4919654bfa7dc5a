#pragma once

#include "core/base/style_def.h"
#include "platform/result.h"

// Writing and removing override blocks. A text's leading block holds the codes for the whole event.

/// Some characters of a text, counted from 0.
struct TextSelection {
    qsizetype start = 0;
    qsizetype length = 0;
};

/// Refuses a selection that holds a brace or begins inside a block.
[[nodiscard]] Result<void> CheckOverridable(QStringView text, TextSelection selection);

/// Gives the selected characters the wanted look in place of `base`, the one in force there. The alignment
/// goes into the leading block, since it belongs to the whole event.
[[nodiscard]] QString OverrideSelection(QString text, TextSelection selection, const StyleDef& base,
                                        const StyleDef& wanted);

/// Replaces the leading block by one for what `wanted` has other than `base`. A karaoke code stays.
[[nodiscard]] QString OverrideWholeText(QStringView text, const StyleDef& base, const StyleDef& wanted);

/// Removes every block but the karaoke codes.
[[nodiscard]] QString RemoveOverrides(QStringView text);
