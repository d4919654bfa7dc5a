#pragma once

#include "core/document/event_row.h"

#include <array>

/// The editors of the edit panel.
enum class Field { Start, End, Dur, Style, Name, MarginL, MarginR, MarginV, Text };
inline constexpr int FieldCount = 9;
inline constexpr std::array<Field, FieldCount> AllFields = {Field::Start,   Field::End,     Field::Dur,
                                                            Field::Style,   Field::Name,    Field::MarginL,
                                                            Field::MarginR, Field::MarginV, Field::Text};

/// The field that edits a column; Text for the columns that have none of their own.
[[nodiscard]] constexpr Field FieldOf(Column column)
{
    if (column == Column::Flgs || column >= Column::Effect)
        return Field::Text;
    return static_cast<Field>(static_cast<int>(column) - static_cast<int>(Column::Start));
}

[[nodiscard]] constexpr bool IsTime(Field field)
{
    return field <= Field::Dur;
}

[[nodiscard]] constexpr bool IsMargin(Field field)
{
    return field >= Field::MarginL && field <= Field::MarginV;
}
