#include "ui/styles/font_fields.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "platform/fonts.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

constexpr QSize SampleSize(96, 64);

} // namespace

FontFields::FontFields(const StyleDef& style, Wording wording)
    : QGroupBox("Font"),
      wording_(wording),
      txtFontName(Named<QLineEdit>("txtFontName")),
      txtFontSize(Named<QLineEdit>("txtFontSize")),
      txtFontStyle(Named<QLineEdit>("txtFontStyle")),
      picFontSample(Named<QLabel>("picFontSample", "Aa"))
{
    txtFontName->setPlaceholderText("Font name");
    txtFontName->setMaxLength(MaxFontnameLength);
    // These characters would end the name early in a file or in an override block.
    txtFontName->setValidator(new QRegularExpressionValidator(QRegularExpression(R"([^,\\{}\r\n]*)"), this));
    txtFontSize->setPlaceholderText("Size");
    picFontSample->setFixedSize(SampleSize);
    picFontSample->setAlignment(Qt::AlignCenter);
    picFontSample->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* btnFontSelect = Named<QPushButton>("btnFontSelect", "&Select...");

    auto* cells = new QGridLayout(this);
    cells->addWidget(txtFontName, 0, 0, 1, 3);
    cells->addWidget(txtFontSize, 1, 0);
    cells->addWidget(txtFontStyle, 1, 1);
    cells->addWidget(btnFontSelect, 1, 2);
    cells->addWidget(picFontSample, 0, 3, 2, 1);

    for (QLineEdit* box : {txtFontName, txtFontSize, txtFontStyle})
        connect(box, &QLineEdit::textEdited, this, &FontFields::showSample);
    connect(btnFontSelect, &QPushButton::clicked, this, &FontFields::btnFontSelect_Click);
    showFont({Trimmed(style.Fontname), style.Fontsize, style.Bold, style.Italic, style.Encoding},
             wording.italic, {});
    setFocusProxy(txtFontName);
}

void FontFields::readInto(StyleDef& style) const
{
    const DialogFont font = typedFont(wording_.reading);
    style.Fontname = font.Fontname;
    style.Fontsize = font.FontSize;
    style.Bold = font.FontBold;
    style.Italic = font.FontItalic;
    style.Encoding = font.FontCharSet;
}

void FontFields::btnFontSelect_Click()
{
    const auto chosen = clsCommonDialog(window()).ShowFont(typedFont(Qt::CaseInsensitive));
    if (chosen && !chosen->Fontname.isEmpty())
        showFont(*chosen, "Italic", "Normal ");
}

void FontFields::showFont(const DialogFont& font, const QString& italic, const QString& neither)
{
    const QString words = (font.FontBold ? "Bold " : "") + (font.FontItalic ? italic : QString());
    txtFontName->setText(font.Fontname);
    txtFontSize->setText(QString::number(font.FontSize));
    txtFontStyle->setText(words.isEmpty() ? neither : words);
    characterSet_ = font.FontCharSet;
    showSample();
}

void FontFields::showSample()
{
    const DialogFont font = typedFont(wording_.reading);
    picFontSample->setFont(MakeFont({font.Fontname, font.FontSize, font.FontBold, font.FontItalic}));
}

DialogFont FontFields::typedFont(Qt::CaseSensitivity reading) const
{
    const QString words = txtFontStyle->text();
    return {Trimmed(txtFontName->text()), LeadingInteger(txtFontSize->text()),
            words.contains(u"Bold", reading), words.contains(u"Italic", reading), characterSet_};
}
