#pragma once

#include "platform/result.h"

#include <functional>

class QObject;
struct Devices;

/// Gives the program's windows the class and the icon that its desktop entry names, so that the desktop shows
/// them with its launcher.
void IdentifyProgram();

/// Whether the desktop knows the extension ".mql", as another program's or as ours in the way that this
/// version describes it. An association that an earlier version made may offer the program files it does not
/// open.
[[nodiscard]] bool IsFileTypeKnown();

/// Makes the user's desktop open ".mql" files with the program of the program folder. The desktop's own tools
/// finish the work, so `done` may be called later; it is not called once `owner` is gone.
void AssociateFileType(Devices& devices, QObject& owner, const std::function<void(Result<void>)>& done);
