#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

/// Which file is at a path, how long it is, when it was last written and a digest of what it holds: enough to
/// tell that another program has written it since, even one that put the time of writing back.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;       ///< Since the epoch.
    std::optional<std::size_t> digest; ///< None when what the file holds is not known.

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// Of the file a link leads to. Nothing when there is no file, or it cannot be looked at.
[[nodiscard]] std::optional<FileStamp> StampOf(const QString& path);

/// Of a file that was just written with these bytes, which it holds whether or not it can be read.
[[nodiscard]] std::optional<FileStamp> StampOf(const QString& path, QByteArrayView written);

/// Whether the file at the path holds other bytes than the stamped one. Where the bytes of either are not
/// known, whether it is another file, or was written since. A file that is gone tells nothing, and neither
/// does a stamp that could not be taken. A change of mode or owner alone is none, and neither is a file
/// written or put in its place with the same bytes.
[[nodiscard]] bool ChangedSince(const QString& path, const std::optional<FileStamp>& stamp);
