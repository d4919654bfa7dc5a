#pragma once

#include <optional>

class Script;

/// Reverses the mark of each selected event.
void ToggleMarks(Script& script);

void ClearAllMarks(Script& script);

/// The first marked event after the current row.
[[nodiscard]] std::optional<int> NextMarkedRow(const Script& script);
