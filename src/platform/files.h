#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

/// The whole file. A failure's text is the system's reason.
[[nodiscard]] Result<QByteArray> ReadFile(const QString& path);

/// ReplaceFile with these bytes.
[[nodiscard]] Result<void> WriteFile(const QString& path, QByteArrayView bytes);

/// Gives the file at the path, through its links, the text that `write` puts into the device, once all of it
/// is on the disk; a failure leaves the old text whole and its text is the system's reason. The file keeps
/// its owner, group, mode and extended attributes, and every name that it has: where a new file could not
/// take all of them, the text is written into the file itself, with the old text kept beside it, in a file
/// of its name followed by ".old", until the new one is on the disk. A file that may not be written, by the
/// mode of its owner, group and others, is refused also to root.
[[nodiscard]] Result<void> ReplaceFile(const QString& path,
                                       const std::function<Result<void>(QFileDevice&)>& write);

/// Whether ReplaceFile would get as far as writing.
[[nodiscard]] bool CanReplaceFile(const QString& path);

// For files written piece by piece. Each failure's text is the system's reason.

/// Without a buffer of Qt's own, which would word the reason for a short write "Unknown error".
[[nodiscard]] Result<void> OpenUnbuffered(QFileDevice& file, QIODevice::OpenMode mode);

/// Into a file that OpenUnbuffered or ReplaceFile opened.
[[nodiscard]] Result<void> WriteAll(QFileDevice& file, QByteArrayView bytes);

/// What follows the last "\" or "/": scripts hold paths of either kind.
[[nodiscard]] QString FileNameOf(QStringView path);

/// The path of the entry that has this path's name in any letter case; an exact match wins.
[[nodiscard]] std::optional<QString> FindIgnoringCase(const QString& path);
