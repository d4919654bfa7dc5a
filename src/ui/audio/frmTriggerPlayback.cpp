#include "ui/audio/frmTriggerPlayback.h"

#include "core/settings/settings.h"
#include "ui/audio/trigger_controls.h"
#include "ui/common/messages.h"
#include "ui/common/questions.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QPushButton>

frmTriggerPlayback::frmTriggerPlayback(QWidget* parent, Settings& settings, Devices& devices)
    : QDialog(parent),
      settings_(settings),
      trigger_(new TriggerControls(settings, devices, "Peak level meter",
                                   TriggerControls::LevelCaption::WithSlider)),
      btnOK(Named<QPushButton>("btnOK", "OK"))
{
    setObjectName("frmTriggerPlayback");
    setWindowTitle("Audio-Triggered Playback");
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(trigger_);
    rows->addWidget(btnOK, 0, Qt::AlignRight);
    btnOK->setDefault(true);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(trigger_, &TriggerControls::viewingChanged, this,
            [this] { btnOK->setEnabled(!trigger_->viewing()); });
    connect(this, &QDialog::finished, trigger_, &TriggerControls::stopViewing);
}

int frmTriggerPlayback::exec()
{
    if (!trigger_->hasMeters())
        ShowMessage(parentWidget(), "No peak level meters detected, audio triggering not available");
    else if (settings_.SynchMethod != Synch::Sound &&
             Ask(parentWidget(), Questions::EnableSoundSynch) == Answer::Yes)
        settings_.SynchMethod = Synch::Sound;
    return QDialog::exec();
}

void frmTriggerPlayback::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc stand for the button.
    if (btnOK->isEnabled())
        QDialog::keyPressEvent(event);
}
