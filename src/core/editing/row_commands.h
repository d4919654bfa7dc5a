#pragma once

#include "core/document/script.h"

#include <vector>

// The commands that add, remove and move whole events. Each works on the selection, as one undo step.

/// Inserts a blank event above the current row and selects it.
void AddEvent(Script& script);

/// Deleting every event leaves one blank event.
void DeleteEvents(Script& script);

/// The new-event row is copied as a blank event.
[[nodiscard]] std::vector<EventRow> CopyEvents(const Script& script);

/// Inserts the events above the current row and selects the first of them. They may come from another
/// script, so each names the style that its name means here (StyleCell).
void PasteEvents(Script& script, std::span<const EventRow> events, std::span<const StyleDef> library);

/// Refuses unless two rows are selected; does nothing on the new-event row.
[[nodiscard]] Result<void> SwapRows(Script& script);
