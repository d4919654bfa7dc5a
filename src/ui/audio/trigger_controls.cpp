#include "ui/audio/trigger_controls.h"

#include "core/settings/settings.h"
#include "platform/devices.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

constexpr int LevelBarWidth = 300;

} // namespace

TriggerControls::TriggerControls(Settings& settings, Devices& devices, const QString& meterCaption,
                                 LevelCaption levelCaption)
    : monitor_(*devices.sound, *devices.clock, settings),
      levelCaption_(levelCaption),
      cmbDevice(Named<QComboBox>("cmbDevice")),
      Slider1(Named<QSlider>("Slider1", Qt::Horizontal)),
      ProgressBar1(Named<QProgressBar>("ProgressBar1")),
      btnSetTrigger(Named<QPushButton>("btnSetTrigger")),
      Label1(LabelFor(Slider1, "Trigger l&evel")),
      Label2(LabelFor(cmbDevice, meterCaption))
{
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    cmbDevice->addItems(devices.sound->PeakMeters());
    // A meter that is not there now is heard through the default input, which comes first.
    const int meter = settings.CurrentPeakMeter.value_or(0);
    cmbDevice->setCurrentIndex(meter < cmbDevice->count() ? meter : 0);
    ProgressBar1->setRange(0, MaxLevel);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(LevelBarWidth);
    Slider1->setRange(0, MaxLevel);
    Slider1->setSingleStep(MaxLevel / 100);
    Slider1->setPageStep(MaxLevel / 10);
    if (hasMeters())
        settings.AudioTriggerLevel = std::min(settings.AudioTriggerLevel, MaxLevel);
    Slider1->setValue(settings.AudioTriggerLevel);
    btnSetTrigger->setAutoDefault(false);

    auto* rows = new QFormLayout(this);
    rows->setContentsMargins({});
    rows->addRow(Label2, cmbDevice);
    rows->addRow(Label1, Slider1);
    rows->addRow(QString(), ProgressBar1);
    rows->addRow(QString(), btnSetTrigger);
    showState();

    connect(cmbDevice, &QComboBox::currentIndexChanged, this,
            [&settings](int meter) { settings.CurrentPeakMeter = meter; });
    connect(Slider1, &QSlider::valueChanged, this,
            [&settings](int level) { settings.AudioTriggerLevel = level; });
    connect(btnSetTrigger, &QPushButton::clicked, this, &TriggerControls::btnSetTrigger_Click);
    connect(&monitor_, &LevelMonitor::levelChanged, this, &TriggerControls::showLevel);
    connect(&monitor_, &LevelMonitor::inputLost, this, [this] {
        stopViewing();
        ShowError(this, InputLost());
    });
}

bool TriggerControls::hasMeters() const
{
    return cmbDevice->count() > 0;
}

void TriggerControls::stopViewing()
{
    monitor_.stop();
    showState();
    emit viewingChanged();
}

void TriggerControls::setLocked(bool locked)
{
    locked_ = locked;
    showState();
}

void TriggerControls::showLevel(int level)
{
    ProgressBar1->setValue(level);
}

void TriggerControls::btnSetTrigger_Click()
{
    if (viewing())
        return stopViewing();
    if (!Report(this, monitor_.MonitorPeakMeter()))
        return;
    btnSetTrigger->setFocus();
    showState();
    emit viewingChanged();
}

void TriggerControls::showState()
{
    setEnabled(hasMeters());
    btnSetTrigger->setText(viewing() ? "&Stop viewing audio input level" : "&View audio input level");
    const bool choosing = !locked_ && !viewing();
    SetEnabled({btnSetTrigger, Slider1}, !locked_);
    SetEnabled({cmbDevice, Label2}, choosing);
    Label1->setEnabled(levelCaption_ == LevelCaption::WithSlider ? !locked_ : choosing);
    showLevel(0);
}
