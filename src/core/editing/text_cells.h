#pragma once

#include "core/document/event_row.h"

/// The Style or the Name cell when the column is one of those, and otherwise the Text cell.
[[nodiscard]] inline QString& TextCell(EventRow& row, Column column)
{
    return column == Column::Style ? row.Style : column == Column::Name ? row.Name : row.Text;
}
