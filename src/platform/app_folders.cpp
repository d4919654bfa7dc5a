#include "platform/app_folders.h"

#include "platform/file_lookup.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString WithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString UserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/marquill/";
}

AppFolders::AppFolders(const QString& appDir)
    : AppFolders(appDir, QFileInfo(appDir).isWritable() ? appDir : UserDataDir())
{
}

AppFolders::AppFolders(const QString& appDir, const QString& dataDir)
    : appDir_(WithSlash(appDir)),
      dataDir_(WithSlash(dataDir))
{
    // A folder that cannot be made is reported by whoever then fails to write into it.
    QDir().mkpath(TempFont());
    QDir().mkpath(TempGfx());
}

QString AppFolders::readable(const QString& name) const
{
    const QString written = writable(name);
    return IsAbsent(written) ? shipped(name) : written;
}
