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

/// A file that holds what was written.
struct WrittenFile {
    std::optional<FileStamp> stamp;
    /// To be shown where the disk may not keep it.
    std::optional<Failure> warning;
};

/// Writes FormatScript in the script's encoding. A failure leaves an older file whole, or says where its old
/// text is.
[[nodiscard]] Result<WrittenFile> SaveScript(const QString& path, const ScriptContents& script,
                                             const Settings& settings, const AppFolders& folders,
                                             Progress& progress);

/// WriteFile, with a failure and a warning that are fit to be shown.
[[nodiscard]] Result<WrittenFile> SaveBytes(const QString& path, QByteArrayView bytes);
