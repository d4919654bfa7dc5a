#pragma once

#include <QDialog>

class QPushButton;
class TriggerControls;
struct Devices;
struct Settings;

/// Sets up playback that starts on an audio cue.
class frmTriggerPlayback : public QDialog {
    Q_OBJECT

public:
    frmTriggerPlayback(QWidget* parent, Settings& settings, Devices& devices);

    /// First says that the machine has no peak meter, or offers to switch the synch method to sound.
    int exec() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Settings& settings_;
    TriggerControls* trigger_;
    QPushButton* btnOK;
};
