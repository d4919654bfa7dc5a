#pragma once

#include "core/audio/level_monitor.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
struct Devices;

/// Chooses the peak meter and the trigger level, beside a view of the input's level. It changes the settings
/// at once, and is disabled on a machine without a peak meter.
class TriggerControls : public QWidget {
    Q_OBJECT

public:
    /// Whether the trigger level's caption goes grey with the meter list while the level is shown, or stays
    /// with its slider.
    enum class LevelCaption { WithMeterList, WithSlider };

    TriggerControls(Settings& settings, Devices& devices, const QString& meterCaption,
                    LevelCaption levelCaption);

    [[nodiscard]] bool hasMeters() const;
    [[nodiscard]] bool viewing() const { return monitor_.AudioMonitorActive(); }
    void stopViewing();

    /// While its dialog uses the input, it only shows the levels that it is given.
    void setLocked(bool locked);
    void showLevel(int level);

signals:
    void viewingChanged();

private:
    void btnSetTrigger_Click();
    void showState();

    LevelMonitor monitor_;
    LevelCaption levelCaption_;
    bool locked_ = false;
    QComboBox* cmbDevice;
    QSlider* Slider1;
    QProgressBar* ProgressBar1;
    QPushButton* btnSetTrigger;
    QLabel* Label1;
    QLabel* Label2;
};
