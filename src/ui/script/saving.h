#pragma once

#include "core/base/progress.h"
#include "core/script/writer.h"

#include <functional>
#include <optional>

class QWidget;
struct Workspace;

// Writing a file behind the progress window, and reporting a failure.

// Over the script's own file, these ask first when another program has written it since the script was read
// from it or written to it. Each returns whether the script was written.

/// Shows the failure, or what the user is to know of a file that was written. Returns whether it was written.
bool ReportWritten(QWidget* parent, const Result<WrittenFile>& saved);

/// The file becomes the script's own, and the script is marked saved.
bool SaveScriptTo(Workspace& workspace, const QString& path);

/// The script's own path and state stay as they are.
bool WriteScriptCopy(Workspace& workspace, const QString& path);

/// Asks which text file an export is to go to. Nothing when the user cancels, or keeps a file that is there.
[[nodiscard]] std::optional<QString> ChooseExportFile(Workspace& workspace, QWidget* parent);

/// Writes the text that `format` makes, in the script's encoding.
void WriteExport(Workspace& workspace, const QString& path, const std::function<QString(Progress&)>& format);
