#pragma once

#include "platform/devices.h"
#include "support/dialog_driver.h"
#include "support/fake_sound.h"
#include "support/scripts.h"
#include "ui/shell/frmMain.h"

#include <QTemporaryDir>

class QLineEdit;

/// The real main window with a program folder of its own, and undo switched on.
/// Change the settings and the devices first, then call open().
struct Editor {
    Editor();

    /// Makes the window, shows it with these events and waits until it has the keyboard.
    void open(std::vector<EventRow> events = {});

    /// Chooses a menu item, which must be enabled.
    void choose(const char* item) const;

    template <typename Control>
    [[nodiscard]] Control& control(const char* name) const
    {
        return Find<Control>(*window, name);
    }

    QTemporaryDir folder;
    Devices devices = OpenDevices(folder.path());
    FakeSound& sound = FakeSound::installIn(devices);
    Settings settings = TestSettings();
    Script script;
    DialogDriver dialogs;
    std::unique_ptr<frmMain> window;
};

class EditorTest : public testing::Test, public Editor {};

/// The items of the window's menus that run a command, in the menus' order.
[[nodiscard]] QList<QAction*> MenuItems(const QMainWindow& window);

/// These go to whichever control has the keyboard.
void Type(const QString& text);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// The name of the control that has the keyboard.
[[nodiscard]] QString Focused();

/// Whether the box shows all its text at once, with nothing scrolled out of sight.
[[nodiscard]] bool ShowsWholeText(QLineEdit& box);
