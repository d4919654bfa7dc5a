#pragma once

#include "core/settings/settings.h"
#include "platform/app_folders.h"
#include "platform/result.h"

/// The name that is offered for a new user dictionary: that of the script.
[[nodiscard]] QString ProposedDictionaryName(const QString& scriptPath);

/// Makes an empty dictionary and gives its path. Refuses a name that is taken, or is more than a name.
[[nodiscard]] Result<QString> CreateUserDictionary(const AppFolders& folders, QString name);

/// The settings file holds a dictionary inside the program folder by its path there, so that it is found
/// again after the folder has moved, and any other by its full path.
[[nodiscard]] Settings WithStoredDictionaryPaths(const AppFolders& folders, Settings settings);

/// Gives the dictionaries that were read from the settings file their full paths again.
void FindStoredDictionaries(const AppFolders& folders, Settings& settings);

/// Deletes the file, which is then no longer in use.
[[nodiscard]] Result<void> DeleteUserDictionary(Settings& settings, const QString& path);
