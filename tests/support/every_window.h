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

struct ShownMainWindow;

/// Opens each dialog that the program can open, and gives it to `look`: those of the commands and of the
/// edit panel's buttons, and within each dialog those of its buttons whose caption ends in "...", one page
/// after another, and the progress window of a long batch replace. Returns the titles of those seen.
QStringList LookAtEveryDialog(ShownMainWindow& shown, const std::function<void(QDialog&)>& look);

/// Every menu of the menu bar, with their submenus.
[[nodiscard]] QList<QMenu*> EveryMenu(const frmMain& window);

/// The main window over a script of two events, shown, with a dictionary to check them against, and
/// batch-replace pairs that take hours over a row of "PPPPPQQQQQ".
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
