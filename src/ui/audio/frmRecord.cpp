#include "ui/audio/frmRecord.h"

#include "core/settings/settings.h"
#include "ui/audio/trigger_controls.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/frmGauge.h"
#include "ui/common/messages.h"
#include "ui/common/questions.h"
#include "ui/common/screen_fit.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

/// Minutes, for Trigger Record when the field holds no usable limit.
constexpr int UsualLimit = 30;

} // namespace

frmRecord::frmRecord(QWidget* parent, Settings& settings, Devices& devices)
    : QDialog(parent),
      settings_(settings),
      recorder_(devices, settings),
      trigger_(new TriggerControls(settings, devices, "Peak level &meter",
                                   TriggerControls::LevelCaption::WithMeterList)),
      cmbRate(Named<QComboBox>("cmbRate")),
      txtLimit(Named<QLineEdit>("txtLimit", QString::number(settings.TriggerLimit))),
      Label3(LabelFor(cmbRate, "R&ate")),
      lblLimit(LabelFor(txtLimit, "&Limit (mins)")),
      lblStatus(Named<QLabel>("lblStatus")),
      btnApply(Named<QPushButton>("btnApply", "Apply")),
      btnRecord(Named<QPushButton>("btnRecord")),
      btnTriggeredRecord(Named<QPushButton>("btnTriggeredRecord", "&Trigger Record")),
      btnClose(Named<QPushButton>("btnClose", "Close"))
{
    setObjectName("frmRecord");
    setWindowTitle("Record Wav");
    for (const int rate : RecordRates)
        cmbRate->addItem(QString::number(rate), rate);
    cmbRate->setCurrentIndex(settings.RecordRate);
    layOut();
    showState();

    connect(btnRecord, &QPushButton::clicked, this, &frmRecord::btnRecord_Click);
    connect(btnTriggeredRecord, &QPushButton::clicked, this, &frmRecord::btnTriggeredRecord_Click);
    connect(btnApply, &QPushButton::clicked, this, [this] { applyLimit(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(trigger_, &TriggerControls::viewingChanged, this, &frmRecord::showState);
    connect(&recorder_.monitor(), &LevelMonitor::levelChanged, trigger_, &TriggerControls::showLevel);
    connect(&recorder_.monitor(), &LevelMonitor::armed, this,
            [this] { ShowInSight(*lblStatus, "Waiting for audio trigger..."); });
    connect(&recorder_, &Recorder::recordedFor, this,
            [this](Hundredths time) { lblStatus->setText("RECORDING " + FormatTime(time)); });
    connect(&recorder_, &Recorder::limitReached, this, [this] { EndRecord({}, true); });
    connect(&recorder_, &Recorder::failed, this,
            [this](const Failure& failure) { EndRecord(Fail(failure), recorder_.hasSound()); });
}

int frmRecord::exec()
{
    if (!trigger_->hasMeters())
        ShowMessage(parentWidget(), "No peak meters detected, triggered record disabled");
    return QDialog::exec();
}

void frmRecord::done(int result)
{
    stopRun();
    trigger_->stopViewing();
    applyLimit();
    settings_.RecordRate = cmbRate->currentIndex();
    QDialog::done(result);
}

void frmRecord::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc stand for the button.
    if (btnClose->isEnabled())
        QDialog::keyPressEvent(event);
}

void frmRecord::layOut()
{
    auto* format = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{Label3, cmbRate, lblLimit, txtLimit, btnApply})
        format->addWidget(control);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRecord);
    buttons->addWidget(btnTriggeredRecord);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    lblStatus->setFrameShape(QFrame::StyledPanel);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setMinimumHeight(2 * fontMetrics().height());

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(trigger_);
    rows->addLayout(format);
    rows->addWidget(lblStatus);
    rows->addLayout(buttons);
    btnClose->setDefault(true);
    btnRecord->setFocus();
}

void frmRecord::btnRecord_Click()
{
    if (recorder_.state() != Recorder::State::Idle)
        return stopRun();
    applyLimit();
    begin(recorder_.record(chosenRate()));
}

void frmRecord::btnTriggeredRecord_Click()
{
    applyLimit(UsualLimit);
    ShowInSight(*lblStatus, "Flushing audio...");
    begin(recorder_.recordOnTrigger(chosenRate()));
}

void frmRecord::applyLimit(int instead)
{
    settings_.TriggerLimit = ParseTriggerLimit(txtLimit->text(), instead);
    txtLimit->setText(QString::number(settings_.TriggerLimit));
}

void frmRecord::begin(const Result<void>& started)
{
    if (!started)
        return EndRecord(started, false);
    btnRecord->setFocus();
    showState();
    emit recordingChanged(true);
}

void frmRecord::stopRun()
{
    if (recorder_.state() != Recorder::State::Idle)
        EndRecord({}, recorder_.state() == Recorder::State::Recording);
}

void frmRecord::EndRecord(const Result<void>& outcome, bool offerSaving)
{
    recorder_.stop();
    lblStatus->clear();
    Report(this, outcome);
    if (offerSaving)
        offerRecording();
    recorder_.discard();
    showState();
    emit recordingChanged(false);
}

void frmRecord::offerRecording()
{
    // Only No throws the take away: a save dialog that is cancelled asks again.
    while (Ask(this, Questions::WriteRecording) == Answer::Yes)
        if (saveRecording())
            return;
}

bool frmRecord::saveRecording()
{
    const FileRequest request{.Filter = {"Wav files (*.wav)", "All Files (*.*)"}, .DefaultExt = "wav"};
    const auto save = [this](const QString& path) {
        frmGauge gauge(this);
        return recorder_.save(path, gauge);
    };
    while (const auto chosen = clsCommonDialog(this).ShowSave(settings_.LastDir, request))
        if (ConfirmOverwrite(this, chosen->FileName) && Report(this, save(chosen->FileName))) {
            ShowInSight(*lblStatus, "File saved");
            return true;
        }
    return false;
}

void frmRecord::showState()
{
    const bool running = recorder_.state() != Recorder::State::Idle;
    const bool viewing = trigger_->viewing();
    btnRecord->setText(running ? "&Stop" : "&Record");
    trigger_->setLocked(running);
    SetEnabled({btnRecord, lblLimit, txtLimit, btnApply}, !viewing);
    SetEnabled({btnClose, Label3, cmbRate}, !running && !viewing);
    btnTriggeredRecord->setEnabled(!running && !viewing && trigger_->hasMeters());
}

int frmRecord::chosenRate() const
{
    return cmbRate->currentData().toInt();
}
