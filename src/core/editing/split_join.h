#pragma once

#include "core/document/script.h"

/// The text to be split, as the edit panel holds it.
struct TypedText {
    QString text;
    qsizetype caret = 0; ///< At either end, it leaves the choice of a place near the middle to the split.
    StyleDef style;      ///< The event's, against which the codes in force are opened again.
};

/// Cuts the current Dialogue event in two, which share its time by their lengths. False, with nothing
/// changed, on the new-event row and for a text too short to split.
[[nodiscard]] Result<bool> SplitEvent(Script& script, const TypedText& typed);

/// Makes one event of the two selected Dialogue events. Does nothing on the new-event row.
[[nodiscard]] Result<void> JoinEvents(Script& script);
