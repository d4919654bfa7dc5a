#pragma once

#include <QString>

/// The user's own folder of the program's files, ending in "/", whether the program folder is writable or
/// not.
[[nodiscard]] QString UserDataDir();

/// Where the program finds what ships with it, and where it keeps what it writes.
class AppFolders {
public:
    /// Writes into `appDir` too, or into the user's data folder where that is read-only.
    explicit AppFolders(const QString& appDir);

    /// Writes into `dataDir`, which may be `appDir`.
    AppFolders(const QString& appDir, const QString& dataDir);

    /// The executable's folder, ending in "/".
    [[nodiscard]] const QString& AppDir() const { return appDir_; }

    /// The path of a file or folder that is installed beside the executable.
    [[nodiscard]] QString shipped(const QString& name) const { return appDir_ + name; }

    /// The path of a file or folder that the program writes.
    [[nodiscard]] QString writable(const QString& name) const { return dataDir_ + name; }

    /// The program's own copy once it has written one, and until then the one that came with the program
    /// folder, which may be read-only. A copy of its own that cannot be reached is still its own.
    [[nodiscard]] QString readable(const QString& name) const;

    /// Where the fonts and the pictures embedded in scripts are unpacked.
    [[nodiscard]] QString TempFont() const { return writable("TempFont"); }
    [[nodiscard]] QString TempGfx() const { return writable("TempGfx"); }

private:
    QString appDir_;
    QString dataDir_;
};
