#pragma once

#include "core/document/script.h"

/// Which rows a tool works on.
enum class Scope { AllRows, SelectedRows };

[[nodiscard]] inline RowRange RowsInScope(const Script& script, Scope scope)
{
    return scope == Scope::AllRows ? script.allEvents() : script.selectedEvents();
}

/// What a dialog offers first: the selected rows when there are several.
[[nodiscard]] inline Scope LikelyScope(const Script& script)
{
    return script.selection().count() > 1 ? Scope::SelectedRows : Scope::AllRows;
}
