#pragma once

#include "core/document/script.h"
#include "core/styles/effects.h"
#include "core/styles/overrides.h"

// Commands on the Text and Effect cells of the selected rows, each one undo step. `typed` is the current row
// as the edit panel holds it: its text and times count in place of the row's own, and on the new-event row
// it becomes the event.

/// Karaoke gives the texts new karaoke codes; any other effect removes them. Returns false, and does nothing,
/// for Karaoke on a single event that has it already.
bool SetEffect(Script& script, const EventRow& typed, const TransitionEffect& effect);

/// Removes the effect and the karaoke codes.
void CancelEffect(Script& script, const EventRow& typed);

/// Overrides the selected characters of a single row; without any, or with several rows, whole texts.
void SetOverrides(Script& script, const EventRow& typed, TextSelection selection, const StyleDef& base,
                  const StyleDef& wanted);

void CancelOverrides(Script& script, const EventRow& typed);
