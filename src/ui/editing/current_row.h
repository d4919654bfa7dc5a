#pragma once

#include "core/document/event_row.h"

#include <functional>

struct Workspace;

/// Makes the same change to the current row, as one undo step, and to the edit panel, where all else that
/// was typed stays uncommitted. A row that was never filled in takes all that the panel shows.
void ChangeRowAndPanel(Workspace& workspace, const QString& description,
                       const std::function<void(EventRow&)>& change);
