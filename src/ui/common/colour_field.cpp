#include "ui/common/colour_field.h"

#include "core/base/numbers.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ColourField::ColourField(Names names, const QString& caption, Colour colour)
    : button_(Named<QPushButton>(names.button, caption)),
      sample_(Named<QLabel>(names.sample)),
      box_(Named<QLineEdit>(names.box))
{
    sample_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sample_->setAutoFillBackground(true);
    sample_->setFixedSize(2 * box_->sizeHint().height(), box_->sizeHint().height());
    box_->setFixedWidth(fontMetrics().horizontalAdvance("&HDDDDDDDD&  "));

    auto* line = new QHBoxLayout(this);
    line->setContentsMargins({});
    line->addWidget(button_, 1);
    line->addWidget(sample_);
    line->addWidget(box_);

    connect(button_, &QPushButton::clicked, this, &ColourField::choose);
    showColour(colour);
}

void ColourField::lockText()
{
    box_->setReadOnly(true);
    box_->setFocusPolicy(Qt::ClickFocus);
}

void ColourField::choose()
{
    const Colour typed = LeadingInteger(box_->text());
    showColour(clsCommonDialog(window()).ShowColor(typed).value_or(typed));
}

void ColourField::showColour(Colour colour)
{
    colour_ = colour;
    box_->setText(FormatColour(colour));
    QPalette filled = sample_->palette();
    filled.setColor(QPalette::Window, ToQColor(colour));
    sample_->setPalette(filled);
}
