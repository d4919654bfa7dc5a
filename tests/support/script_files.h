#pragma once

#include "support/scripts.h"

#include <QTemporaryDir>
#include <sys/types.h>

#include <array>
#include <map>

#include <functional>

/// Makes the file, and gives its path.
QString PutFile(const QString& path, const QByteArray& bytes);

/// "(unreadable)" for a file that is not there.
[[nodiscard]] QByteArray BytesOf(const QString& path);

/// The start and end of each Dialogue line of a saved script, in order.
[[nodiscard]] std::vector<std::pair<Hundredths, Hundredths>> DialogueTimes(const QString& path);

/// A text whose lines end in CR LF, with each line ended by the next of `ends` instead; the last of them ends
/// all further lines.
[[nodiscard]] QString WithLineEnds(const QString& text, const QStringList& ends);

/// A row's cells, each followed by "|".
[[nodiscard]] QStringList Rows(const std::vector<EventRow>& events);

/// What a file is besides its text.
struct FileKind {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    std::map<QByteArray, QByteArray> attributes;
    int flags = 0; ///< Those that chattr shows by a letter of its own.

    bool operator==(const FileKind&) const = default;
    friend void PrintTo(const FileKind& kind, std::ostream* out);
};

/// An empty FileKind for a file that is not there.
[[nodiscard]] FileKind KindOf(const QString& path);

/// While it lives, this process cannot write more than so many bytes to a file, as if the disk were full.
class FullDisk {
public:
    explicit FullDisk(quint64 room);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    quint64 usualRoom_;
};

/// A file system of 256 KiB that this process and those that it starts see, and no other. Mounting it needs
/// root.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] QString path(const QString& name) const { return folder_.filePath(name); }

    void fill() const;
    void empty() const;
    void setReadOnly(bool readOnly) const;

private:
    static constexpr auto Size = "size=256k";

    QTemporaryDir folder_;
    bool mounted_ = false;
};

/// A disk that this process and those that it starts see, and no other: a file system in a file, plugged in
/// as one loop device and then, as after a restart, as another, so that its files come back under another
/// device number. Needs root, loop devices and mkfs.ext4.
class PluggedDisk {
public:
    PluggedDisk();
    ~PluggedDisk();
    Q_DISABLE_COPY_MOVE(PluggedDisk)

    [[nodiscard]] bool mounted() const { return plugged_ >= 0; }
    [[nodiscard]] QString path(const QString& name) const { return folder_.filePath("disk/" + name); }

    /// Takes it out and plugs it in again as the other device.
    void plugAnew();

private:
    [[nodiscard]] bool mount(int device);

    QTemporaryDir folder_;
    std::array<int, 2> devices_{-1, -1};
    int plugged_ = -1;
};

/// While it lives, nothing can be added to the folder, renamed in it or taken from it, even by root.
class ClosedFolder {
public:
    explicit ClosedFolder(QString path);
    ~ClosedFolder();
    Q_DISABLE_COPY_MOVE(ClosedFolder)

private:
    void setImmutable(bool immutable) const;

    QString path_;
};

/// Runs the check in a process of its own as a user who is not root, and gives whether it held. Root reads
/// whatever it likes, so a file that cannot be read needs another user. Root makes the user a member of the
/// groups too.
[[nodiscard]] bool AsOrdinaryUser(const std::function<bool()>& check, const std::vector<gid_t>& groups = {});

/// Stops, as a kill would, a process that was writing this part of a new text into the file itself, which has
/// another name so that it is written in place.
void CutShortInPlace(const QString& path, const QByteArray& part);

/// Who AsOrdinaryUser runs as, and whether files can be given to others, as only root may.
[[nodiscard]] uint OrdinaryUser();
[[nodiscard]] bool CanGiveFilesAway();
