#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

/// CellText for an event of the script, with the overlap counts that the settings ask for after its flags.
[[nodiscard]] QString ShownCell(const Script& script, const Settings& settings, int row, Column column);
