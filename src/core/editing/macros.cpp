#include "core/editing/macros.h"

#include "core/base/text.h"
#include "core/editing/text_cells.h"

#include <algorithm>

std::optional<Column> ColumnOf(const MacroDef& macro)
{
    const auto field =
        std::ranges::find_if(MacroFields, [&](const MacroField& each) { return each.name == macro.Field; });
    return field == MacroFields.end() ? std::nullopt : std::optional(field->column);
}

Result<void> CheckMacro(const MacroDef& macro, const Script& script, const Settings& settings)
{
    if (IsBlank(macro.Text))
        return Fail("Macro not defined", "Macro not found");

    const std::optional<Column> column = ColumnOf(macro);
    if (column == Column::Name && macro.Text.contains(u','))
        return Fail("Sorry, Names cannot have commas in them", "Invalid name");
    if (column == Column::Style) {
        const bool known =
            FindStyle(settings.LocalStyles, macro.Text) || FindStyle(script.ScriptStyles(), macro.Text);
        if (!known || macro.Text.contains(u',')) {
            return Fail(
                QString("Style name is invalid. Create style %1 before using this macro").arg(macro.Text),
                "Invalid Style");
        }
    }
    return {};
}

void ApplyMacro(const MacroDef& macro, EventRow& event, std::span<const StyleDef> library)
{
    if (const auto column = ColumnOf(macro))
        TextCell(event, *column) = column == Column::Style ? StyleCell(macro.Text, library) : macro.Text;
}
