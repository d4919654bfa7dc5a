#pragma once

#include <QObject>

struct Workspace;

/// The menu items that open the recording dialog and the audio trigger's.
class AudioCommands : public QObject {
    Q_OBJECT

public:
    explicit AudioCommands(Workspace& workspace);

signals:
    /// While this is true nothing should keep the program or the disk busy.
    void recordingChanged(bool recording);

private:
    void mnuRecord_Click();
    void mnuSetSoundTrigger_Click();

    Workspace& workspace_;
};
