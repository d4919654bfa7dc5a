#pragma once

#include "platform/app_folders.h"

#include <optional>

/// The file that a Picture event shows: the one at its path, or else the copy of that name, in any letter
/// case, that was unpacked into TempGfx. Nothing when neither can be read.
[[nodiscard]] std::optional<QString> FindPicture(const QString& path, const AppFolders& folders);
