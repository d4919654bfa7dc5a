#pragma once

#include "core/base/progress.h"
#include "core/document/script_contents.h"
#include "core/settings/settings.h"
#include "platform/app_folders.h"
#include "platform/file_stamp.h"
#include "platform/result.h"

/// The script in the sectioned format: the events that have a text, the styles that those use, and the fonts
/// and pictures that the settings ask to embed and that can be found.
[[nodiscard]] QString FormatScript(const ScriptContents& script, const Settings& settings,
                                   const AppFolders& folders, Progress& progress);

/// Writes FormatScript in the script's encoding, and gives the stamp of the file that holds it. A failure
/// leaves an older file whole, or says where its old text is.
[[nodiscard]] Result<std::optional<FileStamp>> SaveScript(const QString& path, const ScriptContents& script,
                                                          const Settings& settings, const AppFolders& folders,
                                                          Progress& progress);

/// WriteFile, with a failure that is fit to be shown.
[[nodiscard]] Result<void> SaveBytes(const QString& path, QByteArrayView bytes);
