#pragma once

#include "platform/result.h"

#include <functional>

class AppFolders;
class QObject;
struct Devices;

/// Gives the program's windows the class and the icon that its desktop entry names, so that the desktop shows
/// them with its launcher.
void IdentifyProgram();

/// Whether the desktop knows the extension ".mql" as another program's, or as ours exactly as this version
/// tells it for the program of these folders: a desktop entry, its icon or the type that an earlier version
/// wrote, or one that names the program where it was before its folder was moved, counts as unknown.
[[nodiscard]] bool IsFileTypeKnown(const AppFolders& folders);

/// Makes the user's desktop open ".mql" files with the program of the program folder. The desktop's own tools
/// finish the work, so `done` may be called later; it is not called once `owner` is gone.
void AssociateFileType(Devices& devices, QObject& owner, const std::function<void(Result<void>)>& done);
