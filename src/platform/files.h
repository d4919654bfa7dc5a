#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

/// The whole file. A failure's text is the system's reason.
[[nodiscard]] Result<QByteArray> ReadFile(const QString& path);

/// Replaces the file only once all of it is on the disk. A failure's text is the system's reason.
[[nodiscard]] Result<void> WriteFile(const QString& path, QByteArrayView bytes);

// For files written piece by piece. Each failure's text is the system's reason.

/// Without a buffer of Qt's own, which would word the reason for a short write "Unknown error".
[[nodiscard]] Result<void> OpenUnbuffered(QFileDevice& file, QIODevice::OpenMode mode);

/// Into a file that OpenUnbuffered opened.
[[nodiscard]] Result<void> WriteAll(QFileDevice& file, QByteArrayView bytes);

/// Puts the file in its target's place.
[[nodiscard]] Result<void> Commit(QSaveFile& file);

/// Whether WriteFile would get as far as writing.
[[nodiscard]] bool CanReplaceFile(const QString& path);

/// What follows the last "\" or "/": scripts hold paths of either kind.
[[nodiscard]] QString FileNameOf(QStringView path);

/// The path of the entry that has this path's name in any letter case; an exact match wins.
[[nodiscard]] std::optional<QString> FindIgnoringCase(const QString& path);
