#include "ui/timing/frmTimer.h"

#include "core/base/numbers.h"
#include "core/timing/timer_speed.h"
#include "ui/common/fixed_field.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"
#include "ui/timing/frmRamp.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmTimer::frmTimer(QWidget* parent, Script& script)
    : QDialog(parent),
      script_(script),
      wholePlaces_(SpeedPlaces(script)),
      mskClockSpeed_(Named<FixedField>("mskClockSpeed", QString(wholePlaces_, u'#') + ".####%")),
      btnApplyToScript_(Named<QPushButton>("btnApplyToScript", "Apply speed to &entire script")),
      btnApplyToSelected_(Named<QPushButton>("btnApplyToSelected", "Apply speed to &selected rows"))
{
    setObjectName("frmTimer");
    setWindowTitle("Timer Speed");
    showSpeed(script.header().ClockSpeed);

    auto* column = new QVBoxLayout(this);
    auto* speed = new QHBoxLayout;
    auto* btnRamp = Named<QPushButton>("btnRamp", "&Ramp Time...");
    column->addLayout(speed);
    speed->addWidget(LabelFor(mskClockSpeed_, "&Timer Speed"));
    speed->addWidget(mskClockSpeed_);
    speed->addWidget(btnRamp);

    auto* frame = new QGroupBox;
    auto* applying = new QVBoxLayout(frame);
    applying->addWidget(btnApplyToScript_);
    applying->addWidget(btnApplyToSelected_);
    column->addWidget(frame);
    auto* buttons = OkCancelButtons(this);
    column->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &frmTimer::btnOK_Click);
    connect(btnRamp, &QPushButton::clicked, this, &frmTimer::btnRamp_Click);
    connect(btnApplyToScript_, &QPushButton::clicked, this, [this] { apply(Scope::AllRows); });
    connect(btnApplyToSelected_, &QPushButton::clicked, this, [this] { apply(Scope::SelectedRows); });
}

double frmTimer::typedSpeed() const
{
    return EffectiveSpeed(LeadingNumber(mskClockSpeed_->text()));
}

void frmTimer::showSpeed(double speed)
{
    // To the four decimals that a script keeps.
    mskClockSpeed_->setText(QString::asprintf("%0*.4f%%", wholePlaces_ + 5, EffectiveSpeed(speed)));
    mskClockSpeed_->setSelection(0, static_cast<int>(mskClockSpeed_->text().size()) - 1);
}

void frmTimer::apply(Scope scope)
{
    if (Report(this, WhileBusy([&] { return ApplyTimerSpeed(script_, typedSpeed(), scope); })))
        done(Applied);
}

void frmTimer::btnOK_Click()
{
    SetClockSpeed(script_, typedSpeed());
    accept();
}

void frmTimer::btnRamp_Click()
{
    frmRamp ramp(this, script_, typedSpeed());
    if (ramp.exec() != Accepted || script_.EventCount() == 0)
        return;
    if (const auto speed = ramp.proposedSpeed())
        showSpeed(*speed);

    // The speed suits only the rows that it was worked out for.
    const bool entire = ramp.scope() == Scope::AllRows;
    findChild<QPushButton*>("btnOK")->setEnabled(entire);
    btnApplyToScript_->setEnabled(entire);
    btnApplyToSelected_->setEnabled(!entire);
    if (entire)
        mskClockSpeed_->setFocus();
    else
        btnApplyToSelected_->setFocus();
}
