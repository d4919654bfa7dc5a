#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

/// The whole file. A failure's text is the system's reason.
[[nodiscard]] Result<QByteArray> ReadFile(const QString& path);

/// ReplaceFile with these bytes.
[[nodiscard]] Result<void> WriteFile(const QString& path, QByteArrayView bytes);

/// Puts the new text into the device that it is given.
using WriteText = std::function<Result<void>(QFileDevice&)>;

/// What a replacement that failed left of the file.
enum class Left {
    Untouched, ///< It could not even be opened for writing.
    AsItWas,
    /// It may hold part of its new text, and its old text is kept in `oldText`.
    OldTextElsewhere,
    /// It holds its new text, which had taken its name when the system failed to put that name on the disk,
    /// so that a stop of the machine may yet lose it.
    NewTextUnsure,
};

struct ReplaceFailure {
    QString reason; ///< The system's.
    Left left = Left::Untouched;
    QString oldText;
};

/// Gives the file that the path leads to, as the system follows its links, the text that `write` puts into
/// the device, once all of it is on the disk. The file keeps its owner, group, mode, extended attributes, the
/// flags that its owner may set, and every name that it has; only where the user may not give back what
/// writing takes (set-user and set-group bits, capabilities), it loses them, as after any write of theirs.
/// The text goes into an unnamed new file that takes the file's name at the end; where a new file could not
/// take all that the old one has, or none can be made in its folder, it is written into the file itself, with
/// a copy of the old text that the file's readers may read, beside it or else in the user's data folder,
/// until the new text is on the disk. A file that may not be written, by the mode of its owner, group and
/// others, is refused also to root.
[[nodiscard]] tl::expected<void, ReplaceFailure> Replace(const QString& path, const WriteText& write);

/// What the failure left of the file, in a sentence for the user.
[[nodiscard]] QString WhatIsLeft(const ReplaceFailure& failure);

/// Replace, with a failure whose text is the system's reason, followed by WhatIsLeft where the file is not as
/// it was.
[[nodiscard]] Result<void> ReplaceFile(const QString& path, const WriteText& write);

/// The file that writing to the path reaches, as the system follows the links on the way; the file itself
/// need not be there yet.
[[nodiscard]] Result<QString> ResolvedPath(const QString& path);

/// A write into the file itself that a stop of the program or the machine cut short: the file may hold only
/// part of its new text.
struct CutShortWrite {
    QString file;
    QString oldText; ///< The copy of what the file held before.
};

/// The cut-short writes that have not been told of yet, into the file at the path, by any of its names, or,
/// without one, into any file: those that may have left part of a text in the file. Each is given once. What
/// a stopped save made and left under a name of its own, and that is still there by that name, is taken away,
/// and so is the copy of the old text of a file that holds its old text or its new one whole; a file that
/// only has the name that a save meant to give is never taken for it.
[[nodiscard]] std::vector<CutShortWrite> TakeCutShortWrites(const QString& path = {});

// For files written piece by piece. Each failure's text is the system's reason.

/// Without a buffer of Qt's own, which would word the reason for a short write "Unknown error".
[[nodiscard]] Result<void> OpenUnbuffered(QFileDevice& file, QIODevice::OpenMode mode);

/// Into a file that OpenUnbuffered or ReplaceFile opened.
[[nodiscard]] Result<void> WriteAll(QFileDevice& file, QByteArrayView bytes);

/// What follows the last "\" or "/": scripts hold paths of either kind.
[[nodiscard]] QString FileNameOf(QStringView path);

/// The path of the entry that has this path's name in any letter case; an exact match wins.
[[nodiscard]] std::optional<QString> FindIgnoringCase(const QString& path);
