#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// The whole file. A failure's text is the system's reason.
[[nodiscard]] Result<QByteArray> ReadFile(const QString& path);

/// Replaces the file only once all of it is on the disk. A failure's text is the system's reason.
[[nodiscard]] Result<void> WriteFile(const QString& path, QByteArrayView bytes);

/// Whether WriteFile would get as far as writing.
[[nodiscard]] bool CanReplaceFile(const QString& path);

/// What follows the last "\" or "/": scripts hold paths of either kind.
[[nodiscard]] QString FileNameOf(QStringView path);

/// The path of the entry that has this path's name in any letter case; an exact match wins.
[[nodiscard]] std::optional<QString> FindIgnoringCase(const QString& path);
