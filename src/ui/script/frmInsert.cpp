#include "ui/script/frmInsert.h"

#include "core/document/script_time.h"
#include "ui/common/fixed_field.h"
#include "ui/common/script_time_box.h"
#include "ui/common/widgets.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

frmInsert::frmInsert(QWidget* parent, Hundredths start, bool retain)
    : QDialog(parent),
      optRetain(Named<QRadioButton>("optRetain", "&Retain original timings")),
      mskStart(Named<FixedField>("mskStart", TimePattern))
{
    setObjectName("frmInsert");
    setWindowTitle("Insert Script");

    auto* optAdjust = Named<QRadioButton>("optAdjust", "&Adjust timings");
    auto* frame = new QGroupBox;
    auto* options = new QVBoxLayout(frame);
    options->addWidget(optAdjust);
    options->addWidget(optRetain);
    (retain ? optRetain : optAdjust)->setChecked(true);

    QLabel* Label1 = LabelFor(mskStart, "&Start time of first event");
    Label1->setObjectName("Label1");
    HoldScriptTimes(*mskStart);
    mskStart->setText(FormatScriptTime(start));
    mskStart->setCursorPosition(0);
    connect(mskStart, &FixedField::stepRequested, this, &frmInsert::stepStart);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame, 0, 0, 1, 2);
    layout->addWidget(Label1, 1, 0);
    layout->addWidget(mskStart, 1, 1);
    QDialogButtonBox* buttons = OkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 2, 0, 1, 2);
    mskStart->setFocus();
}

bool frmInsert::retainsTimes() const
{
    return optRetain->isChecked();
}

Hundredths frmInsert::insertStart() const
{
    return retainsTimes() ? 0 : TimeForm::parse(mskStart->text());
}

void frmInsert::stepStart(int step)
{
    // The caret stays before the point, however many digits the hours have.
    constexpr int pointAndHundredths = 3;
    mskStart->setText(FormatScriptTime(ClampScriptTime(qint64{TimeForm::parse(mskStart->text())} + step)));
    mskStart->setCursorPosition(static_cast<int>(mskStart->text().size()) - pointAndHundredths);
}
