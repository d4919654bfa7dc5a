#pragma once

#include "core/editing/field.h"

#include <QSize>

// The margin fields. In them 0 stands for the style's own margin; `window` is the size that limits them.

/// The row's cell for one of the three margin fields.
[[nodiscard]] MarginCell EventRow::*MarginCellOf(Field field);

/// The field's number after a step from the margin in force. A step that would cross a limit is not taken.
[[nodiscard]] int AdjustMargin(const EventRow& row, const StyleDef& style, Field field, int step,
                               QSize window);

/// On Enter: the nearest number that the field may hold.
[[nodiscard]] int SettleMargin(int margin, Field field, QSize window);
