#include "ui/timing/frmRamp.h"

#include "core/base/numbers.h"
#include "core/timing/timer_speed.h"
#include "ui/common/messages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

frmRamp::frmRamp(QWidget* parent, const Script& script, double speed)
    : QDialog(parent),
      script_(script),
      txtRamp_(Named<QLineEdit>("txtRamp", "0")),
      scope_(new OptionGroup<Scope>({},
                                    {{"optEntire", "Ramp time is for &entire script", Scope::AllRows},
                                     {"optSelected", "Ramp time is for &selected rows", Scope::SelectedRows}},
                                    Scope::AllRows))
{
    setObjectName("frmRamp");
    setWindowTitle("Ramp Time");
    if (script.EventCount() > 0)
        txtRamp_->setText(QString::number(RampOfSpeed(script, speed), 'f', 2));
    txtRamp_->selectAll();

    auto* column = new QVBoxLayout(this);
    auto* ramp = new QHBoxLayout;
    column->addLayout(ramp);
    ramp->addWidget(LabelFor(txtRamp_, "&Ramp Time (seconds)"));
    ramp->addWidget(txtRamp_);
    column->addWidget(scope_);
    auto* buttons = OkCancelButtons(this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmRamp::btnOK_Click);
}

void frmRamp::btnOK_Click()
{
    const auto speed = SpeedForRamp(script_, LeadingNumber(txtRamp_->text()), scope());
    if (!Report(this, speed))
        return;
    proposedSpeed_ = *speed;
    accept();
}
