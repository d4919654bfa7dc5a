#include "ui/shell/start_up.h"

#include "core/document/script.h"
#include "core/settings/settings_file.h"
#include "platform/devices.h"
#include "ui/common/messages.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QSessionManager>

#include <cstdlib>

namespace {

Settings LoadSettings(const Devices& devices)
{
    Settings settings = SetDefaults(QApplication::primaryScreen()->size());
    ReadIniFile(devices.folders, settings);
    return settings;
}

/// Logging out asks the same question as closing the window.
void GuardLogOut(frmMain& window)
{
    QObject::connect(qApp, &QApplication::commitDataRequest, &window, [&window](QSessionManager& desktop) {
        if (desktop.allowsInteraction() && !window.EndProgram())
            desktop.cancel();
    });
}

} // namespace

QString CommandLinePath(const QStringList& arguments)
{
    QString path = arguments.join(u' ');
    if (path.startsWith(u'"'))
        path.remove(0, 1);
    if (path.endsWith(u'"'))
        path.chop(1);
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

int RunProgram(const QStringList& arguments)
{
    QApplication::setWindowIcon(QIcon(":/logo.svg"));
    frmSplash splash;
    splash.show();

    Devices devices = OpenDevices(QApplication::applicationDirPath());
    Settings settings = LoadSettings(devices);
    Script script;
    frmMain window(settings, script, devices);
    window.ArrangeMainWindow();

    QObject::connect(&splash, &frmSplash::SplashDone, &window,
                     [&] { window.beginWork(CommandLinePath(arguments)); });
    QObject::connect(&window, &frmMain::closed, [] { QApplication::exit(EXIT_SUCCESS); });
    GuardLogOut(window);
    return QApplication::exec();
}
