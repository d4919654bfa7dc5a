#pragma once

#include "core/base/progress.h"

#include <functional>
#include <optional>

class QWidget;
struct Workspace;

// Writing a file behind the progress window, and reporting a failure.

/// Returns whether it was written. The script's own path and state stay as they are.
bool WriteScriptCopy(Workspace& workspace, const QString& path);

/// Asks which text file an export is to go to. Nothing when the user cancels, or keeps a file that is there.
[[nodiscard]] std::optional<QString> ChooseExportFile(Workspace& workspace, QWidget* parent);

/// Writes the text that `format` makes, in the script's encoding.
void WriteExport(Workspace& workspace, const QString& path, const std::function<QString(Progress&)>& format);
