#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

#include <array>
#include <optional>

/// The fields that a macro can fill, by the names that MacroDef::Field holds.
struct MacroField {
    QLatin1StringView name;
    Column column;
};

inline constexpr std::array<MacroField, 3> MacroFields = {{
    {QLatin1StringView("Style"), Column::Style},
    {QLatin1StringView("Name"), Column::Name},
    {QLatin1StringView("Text"), Column::Text},
}};

/// Nothing for a macro that names none of those fields.
[[nodiscard]] std::optional<Column> ColumnOf(const MacroDef& macro);

/// Refuses a macro without a text, a name with a comma, and a style that is not there.
[[nodiscard]] Result<void> CheckMacro(const MacroDef& macro, const Script& script, const Settings& settings);

/// Puts the macro's text in place of all that its field holds; in the Style field, as the cell of the style
/// that it names (StyleCell).
void ApplyMacro(const MacroDef& macro, EventRow& event, std::span<const StyleDef> library);
