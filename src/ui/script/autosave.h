#pragma once

#include <QObject>
#include <QTimer>

struct Workspace;

/// File > Auto Save: while it is on, a copy of the script goes to autosave.mql every ten minutes.
class Autosave : public QObject {
public:
    explicit Autosave(Workspace& workspace);

    /// For playback and recording, which a save would hold up. The time until the next save stands still.
    void setSuspended(bool suspended);

private:
    void mnuAutoSave_Click(bool on);
    void Timer1_Timer();
    void switchTimer();
    [[nodiscard]] QString path() const;

    Workspace& workspace_;
    QTimer Timer1;
    int AutosaveTicks = 0;
    bool suspended_ = false;
};
