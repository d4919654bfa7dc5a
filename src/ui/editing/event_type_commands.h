#pragma once

#include <QObject>

struct Workspace;

/// The submenu Edit > Event Type.
class EventTypeCommands : public QObject {
public:
    explicit EventTypeCommands(Workspace& workspace);

private:
    void mnuPauseCommand_Click();
    void mnuWaitForAudio_Click();
    void mnuExternalExe_Click();
    void makeCommand(const QString& description, const QString& text);

    Workspace& workspace_;
};
