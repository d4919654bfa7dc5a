#pragma once

#include "core/settings/settings.h"
#include "platform/app_folders.h"
#include "platform/result.h"

/// The name that is offered for a new user dictionary: that of the script.
[[nodiscard]] QString ProposedDictionaryName(const QString& scriptPath);

/// Makes an empty dictionary and gives its path. Refuses a name that is taken, or is more than a name.
[[nodiscard]] Result<QString> CreateUserDictionary(const AppFolders& folders, QString name);

/// Deletes the file, which is then no longer in use.
[[nodiscard]] Result<void> DeleteUserDictionary(Settings& settings, const QString& path);
