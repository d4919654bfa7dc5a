#include "ui/styles/frmEditStyle.h"

#include "core/base/text.h"
#include "ui/common/colour_field.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"
#include "ui/styles/alignment_fields.h"
#include "ui/styles/font_fields.h"
#include "ui/styles/number_box.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int WidestBorder = 4;
constexpr int MaxAlphaLevel = 255;

struct ColourRow {
    Colour StyleDef::*field;
    const char* caption;
    ColourField::Names names;
};

constexpr std::array<ColourRow, 4> ColourRows = {{
    {&StyleDef::PrimaryColour, "&Primary...", {"btnPrimary", "lblPrimaryColSample", "txtPrimary"}},
    {&StyleDef::SecondaryColour, "S&econdary...", {"btnSecondary", "lblSecondaryColSample", "txtSecondary"}},
    {&StyleDef::TertiaryColour, "Terti&ary...", {"btnTertiary", "lblTertiaryColSample", "txtTertiary"}},
    {&StyleDef::BackColour, "S&hadow...", {"btnShadowCol", "lblShadColSample", "txtShadColour"}},
}};

struct MarginRow {
    int StyleDef::*field;
    const char* caption;
    const char* name;
};

constexpr std::array<MarginRow, 3> MarginRows = {{
    {&StyleDef::MarginL, "&Left", "txtMarginL"},
    {&StyleDef::MarginR, "&Right", "txtMarginR"},
    {&StyleDef::MarginV, "&Vertical", "txtMarginB"},
}};

} // namespace

frmEditStyle::frmEditStyle(QWidget* parent, const StyleDef& style, Store store)
    : QDialog(parent),
      store_(std::move(store))
{
    setObjectName("frmEditStyle");
    setWindowTitle("Edit Style");
    FillEditStyle(style);
    txtName->selectAll();
    txtName->setFocus();
}

void frmEditStyle::lockName()
{
    txtName->deselect();
    txtName->setEnabled(false);
    font_->setFocus();
}

void frmEditStyle::FillEditStyle(const StyleDef& style)
{
    txtName = Named<QLineEdit>("txtName", Trimmed(style.Name));
    font_ = new FontFields(style, {"italic", Qt::CaseInsensitive});
    alignment_ = new AlignmentFields(style.Alignment);
    auto* name = new QFormLayout;
    name->addRow("Name", txtName);

    auto* cells = new QGridLayout(this);
    cells->setSizeConstraint(QLayout::SetFixedSize);
    cells->addLayout(name, 0, 0, 1, 3);
    cells->addWidget(font_, 1, 0, 1, 3);
    cells->addWidget(coloursFrame(style), 2, 0, 1, 2);
    cells->addWidget(alignment_, 2, 2);
    cells->addWidget(borderFrame(style), 3, 0);
    cells->addWidget(marginsFrame(style), 3, 1);
    cells->addWidget(alphaFrame(style), 3, 2);
    QDialogButtonBox* buttons = OkCancelButtons(this);
    cells->addWidget(buttons, 4, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmEditStyle::btnOK_Click);
}

QWidget* frmEditStyle::coloursFrame(const StyleDef& style)
{
    auto* frame = new QGroupBox("Colours");
    auto* rows = new QVBoxLayout(frame);
    for (size_t i = 0; i < colours_.size(); ++i) {
        colours_[i] = new ColourField(ColourRows[i].names, ColourRows[i].caption, style.*ColourRows[i].field);
        colours_[i]->lockText();
        rows->addWidget(colours_[i]);
    }
    return frame;
}

QWidget* frmEditStyle::borderFrame(const StyleDef& style)
{
    auto* optFullOutline = Named<QRadioButton>("optFullOutline", "&Outline");
    optOpaqueBox = Named<QRadioButton>("optOpaqueBox", "Opaque Bo&x");
    txtOutWidth = Named<NumberBox>("txtOutWidth", style.Outline);
    txtShadWidth = Named<NumberBox>("txtShadWidth", style.Shadow);

    auto* frame = new QGroupBox("Border");
    auto* rows = new QFormLayout(frame);
    rows->addRow(optFullOutline, txtOutWidth);
    rows->addRow("+ Shado&w", txtShadWidth);
    rows->addRow(optOpaqueBox);
    (style.BorderStyle == OpaqueBox ? optOpaqueBox : optFullOutline)->setChecked(true);
    return frame;
}

QWidget* frmEditStyle::marginsFrame(const StyleDef& style)
{
    auto* frame = new QGroupBox("Margins");
    auto* rows = new QFormLayout(frame);
    for (size_t i = 0; i < margins_.size(); ++i) {
        margins_[i] = Named<NumberBox>(MarginRows[i].name, style.*MarginRows[i].field);
        rows->addRow(MarginRows[i].caption, margins_[i]);
    }
    return frame;
}

QWidget* frmEditStyle::alphaFrame(const StyleDef& style)
{
    txtAlpha = Named<NumberBox>("txtAlpha", style.AlphaLevel);
    auto* frame = new QGroupBox("Alpha level");
    auto* rows = new QFormLayout(frame);
    rows->addRow("Transparen&cy", txtAlpha);
    return frame;
}

StyleDef frmEditStyle::ReadEditStyle() const
{
    const bool boxed = optOpaqueBox->isChecked();
    StyleDef style{
        .Name = txtName->text(),
        .BorderStyle = boxed ? OpaqueBox : OutlineAndShadow,
        .Outline = boxed ? 0 : std::clamp(txtOutWidth->integer(), 1, WidestBorder),
        .Shadow = boxed ? 0 : std::clamp(txtShadWidth->integer(), 0, WidestBorder),
        .Alignment = alignment_->alignment(),
        .AlphaLevel = std::clamp(txtAlpha->integer(), 0, MaxAlphaLevel),
    };
    font_->readInto(style);
    for (size_t i = 0; i < colours_.size(); ++i)
        style.*ColourRows[i].field = colours_[i]->colour();
    for (size_t i = 0; i < margins_.size(); ++i)
        style.*MarginRows[i].field = margins_[i]->integer();
    return style;
}

void frmEditStyle::btnOK_Click()
{
    if (Report(this, store_(ReadEditStyle())))
        return accept();
    const int mark = txtName->text().startsWith(LibraryMark) ? 1 : 0;
    txtName->setFocus();
    txtName->setSelection(mark, static_cast<int>(txtName->text().size()) - mark);
}
