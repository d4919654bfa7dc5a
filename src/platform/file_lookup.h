#pragma once

#include <QString>

// What the system says of a path, as it follows the links in it.

/// Whether there is no file at the path: nothing of that name, or a name on the way that is not a folder. A
/// file that the system cannot reach, behind a loop of links, a folder that may not be entered or a link to
/// what is not there, is not.
[[nodiscard]] bool IsAbsent(const QString& path);

/// The path from the root that the system takes for the path from the working folder. Its ".." go up from
/// where the links before them lead, not from the text.
[[nodiscard]] QString FullPath(const QString& path);

/// Whether both paths lead to one file, by links or by hard links. False when either cannot be reached.
[[nodiscard]] bool IsSameFile(const QString& path, const QString& other);
