#include "ui/prefs/frmPlayConf.h"

#include "ui/common/clsCommonDialog.h"
#include "ui/common/colour_field.h"
#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/option_page.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* DisabledBox(const char* name, int characters)
{
    auto* box = Named<QLineEdit>(name);
    box->setEnabled(false);
    box->setFixedWidth(characters * box->fontMetrics().horizontalAdvance(u'0'));
    return box;
}

} // namespace

frmPlayConf::frmPlayConf(QWidget* parent, const OverlayItem& item, Colour keyColour)
    : QDialog(parent),
      item_(item),
      txtFont(DisabledBox("txtFont", 22)),
      txtSize(DisabledBox("txtSize", 5)),
      txtFontStyle(DisabledBox("txtFontStyle", 9)),
      colour_(new ColourField({"btnColour", "lblColour", "txtColour"}, "Colou&r..", item.Colour)),
      backColour_(
          new ColourField({"btnBackColour", "lblBackColour", "txtBackColour"}, "Colo&ur..", item.BackColour)),
      chkUseSubBackground(Named<QCheckBox>("chkUseSubBackground", "Use &Transparent  Background"))
{
    setObjectName("frmPlayConf");
    setWindowTitle("Configure Playback Option");
    showFont();
    colour_->lockText();
    backColour_->lockText();
    chkUseSubBackground->setChecked(item.UseDefBackColour);
    FollowTick(chkUseSubBackground, [this, keyColour](bool ticked) {
        backColour_->button()->setDisabled(ticked);
        if (ticked)
            backColour_->showColour(keyColour);
    });

    auto* btnFprevFont = Named<QPushButton>("btnFprevFont", "Fo&nt...");
    connect(btnFprevFont, &QPushButton::clicked, this, &frmPlayConf::btnFprevFont_Click);
    setLayout(Down(Across(btnFprevFont, txtFont, txtSize, txtFontStyle), colour_,
                   Framed("Frame2", "Background colour", Down(chkUseSubBackground, backColour_))));
    auto* buttons = OkCancelButtons(this);
    layout()->addWidget(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

OverlayItem frmPlayConf::ReadPlayConf() const
{
    OverlayItem item = item_;
    item.Colour = colour_->colour();
    item.BackColour = backColour_->colour();
    item.UseDefBackColour = chkUseSubBackground->isChecked();
    return item;
}

void frmPlayConf::showFont()
{
    txtFont->setText(item_.Font);
    txtFont->setCursorPosition(0);
    txtSize->setText(QString::number(item_.Size));
    txtFontStyle->setText(item_.Bold ? "Bold " : "Normal ");
}

void frmPlayConf::btnFprevFont_Click()
{
    const auto font = clsCommonDialog(this).ShowFont({item_.Font, item_.Size, item_.Bold});
    if (!font)
        return;
    item_.Font = font->Fontname;
    item_.Size = font->FontSize;
    item_.Bold = font->FontBold;
    showFont();
}
