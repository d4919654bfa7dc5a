#include "platform/app_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString UserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/marquill/";
}

} // namespace

AppFolders::AppFolders(const QString& appDir)
    : appDir_(appDir.endsWith(u'/') ? appDir : appDir + u'/'),
      dataDir_(QFileInfo(appDir).isWritable() ? appDir_ : UserDataDir())
{
    // A folder that cannot be made is reported by whoever then fails to write into it.
    QDir().mkpath(TempFont());
    QDir().mkpath(TempGfx());
}
