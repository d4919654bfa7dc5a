#pragma once

#include "platform/devices.h"
#include "support/fake_sound.h"
#include "support/scripts.h"
#include "ui/shell/frmMain.h"

#include <QTemporaryDir>

#include <functional>

class QDialog;
class QMenu;

/// The captions of the window that are cut off: narrower or lower than the text needs.
[[nodiscard]] QStringList ClippedCaptions(const QWidget& window);

/// Opens each dialog that the program can open, and gives it to `look`: those of the commands and of the
/// edit panel's buttons, and within each dialog those of its buttons whose caption ends in "...", one page
/// after another. Returns the titles of those seen.
QStringList LookAtEveryDialog(frmMain& window, const std::function<void(QDialog&)>& look);

/// Every menu of the menu bar, with their submenus.
[[nodiscard]] QList<QMenu*> EveryMenu(const frmMain& window);

/// The main window over a script of two events, shown, with a dictionary to check them against.
struct ShownMainWindow {
    explicit ShownMainWindow(Settings chosen = TestSettings());

    static Devices WithFakeSound(Devices devices)
    {
        FakeSound::installIn(devices);
        return devices;
    }

    QTemporaryDir folder;
    Devices devices = WithFakeSound(OpenDevices(folder.path()));
    Settings settings;
    Script script;
    frmMain window{settings, script, devices};
};
