#pragma once

#include "core/document/event_row.h"
#include "core/script/embedded_code.h"
#include "platform/app_folders.h"

#include <span>
#include <vector>

// Gathers the fonts and pictures that a script is to carry, and unpacks those that one brings along.

/// One for each face that the styles use, other than those of the standard fonts. It has no bytes when its
/// file cannot be had.
[[nodiscard]] std::vector<EmbeddedFile> FontsToEmbed(std::span<const StyleDef> styles);

/// One for each path that a Picture event names. It has no bytes when the picture cannot be found.
[[nodiscard]] std::vector<EmbeddedFile> PicturesToEmbed(std::span<const EventRow> events,
                                                        const AppFolders& folders);

// These write only inside TempFont and TempGfx, whatever the names say, and give the names of the files that
// could not be written, each followed by ": " and the reason.

/// Also makes the fonts available for drawing.
[[nodiscard]] QStringList UnpackFonts(std::span<const EmbeddedFile> fonts, const AppFolders& folders);
[[nodiscard]] QStringList UnpackPictures(std::span<const EmbeddedFile> pictures, const AppFolders& folders);
