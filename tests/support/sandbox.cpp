#include "support/sandbox.h"

#include <QDir>

Sandbox::Sandbox()
{
    const QByteArray home = QFile::encodeName(home_.path());
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CURRENT_DESKTOP",
                                 "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        qunsetenv(variable);
    // Shared between the tests, since indexing the fonts and the media plug-ins takes seconds.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(BuildPath("tests/cache")));
    qputenv("PULSE_SERVER", "unix:" + home + "/pulse");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString SourcePath(const QString& name)
{
    return QDir(SOURCE_DIR).filePath(name);
}

QString BuildPath(const QString& name)
{
    return QDir(BUILD_DIR).filePath(name);
}
