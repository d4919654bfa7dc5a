#include "ui/styles/frmOverride.h"

#include "ui/common/colour_field.h"
#include "ui/common/widgets.h"
#include "ui/styles/alignment_fields.h"
#include "ui/styles/font_fields.h"
#include "ui/styles/number_box.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>

frmOverride::frmOverride(QWidget* parent, const StyleDef& preset)
    : QDialog(parent),
      preset_(preset),
      font_(new FontFields(preset, {"Italic", Qt::CaseSensitive})),
      colour_(
          new ColourField({"btnColour", "lblColSample", "txtColour"}, "&Colour...", preset.PrimaryColour)),
      alignment_(new AlignmentFields(preset.Alignment))
{
    setObjectName("frmOverride");
    setWindowTitle("Style Override");

    auto* colourFrame = new QGroupBox("Colour");
    auto* rows = new QFormLayout(colourFrame);
    rows->addRow(colour_);
    // Subtitles are keyed, not blended, so no code is written for this box.
    rows->addRow("Alpha le&vel", Named<NumberBox>("txtAlpha", "255"));

    auto* cells = new QGridLayout(this);
    cells->setSizeConstraint(QLayout::SetFixedSize);
    cells->addWidget(font_, 0, 0, 1, 2);
    cells->addWidget(colourFrame, 1, 0);
    cells->addWidget(alignment_, 1, 1);
    QDialogButtonBox* buttons = OkCancelButtons(this);
    cells->addWidget(buttons, 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

StyleDef frmOverride::wantedStyle() const
{
    StyleDef style = preset_;
    font_->readInto(style);
    if (style.Fontsize <= 0)
        style.Fontsize = preset_.Fontsize;
    style.PrimaryColour = colour_->colour();
    style.Alignment = alignment_->alignment();
    return style;
}
