#include "ui/timing/frmShift.h"

#include "ui/common/fixed_field.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"

#include <QDialogButtonBox>
#include <QLabel>

frmShift::frmShift(QWidget* parent, Script& script)
    : QDialog(parent),
      script_(script),
      mskShift_(Named<FixedField>("mskShift", TimePattern)),
      direction_(new OptionGroup<Direction>({},
                                            {{"optForward", "Shift &Forwards", Direction::Forwards},
                                             {"optBackward", "Shift &Backwards", Direction::Backwards}},
                                            Direction::Forwards)),
      rows_(new OptionGroup<Rows>({},
                                  {{"optCurrent", "Shift &all from current row", Rows::FromCurrent},
                                   {"optSelected", "Shift &selected rows only", Rows::Selected}},
                                  Rows::FromCurrent)),
      ends_(
          new OptionGroup<ShiftedEnds>({},
                                       {{"optStartAndEnd", "Start a&nd End times", ShiftedEnds::StartAndEnd},
                                        {"optStartOnly", "Shift Sta&rt Times only", ShiftedEnds::StartOnly},
                                        {"optEndOnly", "Shift &End Times only", ShiftedEnds::EndOnly}},
                                       ShiftedEnds::StartAndEnd))
{
    setObjectName("frmShift");
    setWindowTitle("Shift Times");

    auto* column = new QVBoxLayout(this);
    auto* amount = new QHBoxLayout;
    column->addLayout(amount);
    amount->addWidget(LabelFor(mskShift_, "&Time to shift events by:"));
    amount->addWidget(mskShift_);
    column->addWidget(direction_);
    column->addWidget(rows_);
    column->addWidget(ends_);
    auto* buttons = OkCancelButtons(this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmShift::btnOK_Click);
}

void frmShift::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    mskShift_->setFocus();
    mskShift_->setCursorPosition(0);
}

Shift frmShift::chosenShift() const
{
    const Hundredths amount = ParseTime(mskShift_->text());
    const RowRange fromCurrent{script_.CurrentRow(), script_.allEvents().last};
    return {.rows = rows_->value() == Rows::Selected ? script_.selectedEvents() : fromCurrent,
            .amount = direction_->value() == Direction::Backwards ? -amount : amount,
            .ends = ends_->value()};
}

void frmShift::btnOK_Click()
{
    if (Report(this, WhileBusy([this] { return ShiftTimes(script_, chosenShift()); })))
        accept();
}
