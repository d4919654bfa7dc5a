#include "core/document/script.h"
#include "core/settings/settings.h"
#include "platform/devices.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    Devices devices = OpenDevices(QApplication::applicationDirPath());
    Settings settings = SetDefaults(QApplication::primaryScreen()->size());
    Script script;
    frmMain window(settings, script, devices);
    window.show();
    return QApplication::exec();
}
