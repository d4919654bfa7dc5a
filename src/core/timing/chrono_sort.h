#pragma once

#include "core/base/progress.h"
#include "core/document/script.h"

/// Orders all events by Start as one undo step, and selects the first. Equal Starts keep their order.
void SortIntoChronologicalOrder(Script& script, Progress& progress);
