#pragma once

#include "core/settings/settings.h"
#include "platform/app_folders.h"
#include "platform/result.h"

struct ParsedSettings {
    Settings settings;
    int UnrecognisedLines = 0; ///< Passed over: neither used, nor comments, nor lines of sections not read.
};

/// Lays what the text says over these settings.
[[nodiscard]] ParsedSettings ParseSettings(QStringView text, Settings settings);

/// The whole file, in the current layout.
[[nodiscard]] QString FormatSettings(const Settings& settings);

/// ParseSettings on the program's own settings file or, until it has written one, on that of the program
/// folder; without either, the settings stay as they are. Gives what the user should be told of the file,
/// such as that it is there but cannot be read, and where the settings of this session will go then.
[[nodiscard]] std::optional<Failure> ReadIniFile(const AppFolders& folders, Settings& settings);

/// A failure leaves the old file whole. A file that is there but cannot be read is kept as it is, and the
/// failure says so, since it may have become unreadable after it was read.
[[nodiscard]] Result<void> SaveIniFile(const AppFolders& folders, const Settings& settings);
