#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/// Which file is at a path, how long it is and when it was last written: enough to tell that another program
/// has written it since.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; ///< Since the epoch.

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// Of the file a link leads to. Nothing when there is no file, or it cannot be looked at.
[[nodiscard]] std::optional<FileStamp> StampOf(const QString& path);

/// Whether the file at the path is another than the stamped one, or was written since. A file that is gone
/// tells nothing, and neither does a stamp that could not be taken.
[[nodiscard]] bool ChangedSince(const QString& path, const std::optional<FileStamp>& stamp);
