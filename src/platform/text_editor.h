#pragma once

#include "platform/processes.h"

#include <optional>

/// The call that shows the file in the editor that the desktop has for plain text; nothing when none is
/// installed that has a window of its own.
[[nodiscard]] std::optional<ProgramCall> TextEditorCall(const QString& path);
