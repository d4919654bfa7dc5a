#pragma once

#include "core/audio/recorder.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TriggerControls;

/// Records the sound input into a WAV file, at once or from an audio cue.
class frmRecord : public QDialog {
    Q_OBJECT

public:
    frmRecord(QWidget* parent, Settings& settings, Devices& devices);

    /// First says so when the machine has no peak meter.
    int exec() override;

    /// A recording that is under way is ended, and offered for saving.
    void done(int result) override;

signals:
    /// True from the start of listening or recording until the recording is saved or given up.
    void recordingChanged(bool recording);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();
    void btnRecord_Click();
    void btnTriggeredRecord_Click();
    void applyLimit(int instead = 1);
    void begin(const Result<void>& started);
    void stopRun();
    void EndRecord(const Result<void>& outcome, bool offerSaving);
    void offerRecording();
    /// Whether the take was saved; false when the user cancelled the file dialog.
    [[nodiscard]] bool saveRecording();
    void showState();
    [[nodiscard]] int chosenRate() const;

    Settings& settings_;
    Recorder recorder_;
    TriggerControls* trigger_;
    QComboBox* cmbRate;
    QLineEdit* txtLimit;
    QLabel* Label3;
    QLabel* lblLimit;
    QLabel* lblStatus;
    QPushButton* btnApply;
    QPushButton* btnRecord;
    QPushButton* btnTriggeredRecord;
    QPushButton* btnClose;
};
