#include "ui/prefs/colour_field.h"

#include "ui/common/clsCommonDialog.h"
#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int SampleWidth = 40;

} // namespace

ColourField::ColourField(const Names& names, const QString& caption, Colour colour)
    : button_(Named<QPushButton>(names.button, caption)),
      text_(Named<QLineEdit>(names.text)),
      sample_(Named<QLabel>(names.sample))
{
    text_->setEnabled(false);
    sample_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sample_->setAutoFillBackground(true);
    sample_->setFixedWidth(SampleWidth);
    setLayout(Across(button_, text_, sample_));
    layout()->setContentsMargins({});
    setColour(colour);

    connect(button_, &QPushButton::clicked, this, [this] {
        if (const auto chosen = clsCommonDialog(this).ShowColor(colour_))
            setColour(*chosen);
    });
}

void ColourField::setColour(Colour colour)
{
    colour_ = colour;
    text_->setText(FormatColour(colour));
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    sample_->setPalette(palette);
}
