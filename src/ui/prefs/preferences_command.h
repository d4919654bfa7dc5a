#pragma once

#include <QObject>

struct Workspace;

/// The Options menu's Preferences item.
class PreferencesCommand : public QObject {
    Q_OBJECT

public:
    explicit PreferencesCommand(Workspace& workspace);

signals:
    /// The dialog has closed. Even a cancelled one may have changed settings.
    void settingsChanged();

    /// Comes in place of settingsChanged when the toolbar or the window's size is among them.
    void windowSettingsChanged();

private:
    void mnuPreferences_Click();

    Workspace& workspace_;
    int OptionsPage_ = 0;
};
