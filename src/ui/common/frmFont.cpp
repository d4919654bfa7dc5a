#include "ui/common/frmFont.h"

#include "platform/fonts.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

#include <algorithm>
#include <array>

namespace {

constexpr int MaxFontSize = 999;
constexpr int MaxSampleSize = 48;
constexpr int SampleHeight = 80;

struct CharacterSet {
    int code;
    const char* name;
};

constexpr auto CharacterSets = std::to_array<CharacterSet>({
    {0, "Western"},
    {238, "Central European"},
    {186, "Baltic"},
    {204, "Cyrillic"},
    {161, "Greek"},
    {162, "Turkish"},
    {177, "Hebrew"},
    {178, "Arabic"},
    {222, "Thai"},
    {163, "Vietnamese"},
    {128, "Japanese"},
    {129, "Korean"},
    {134, "Simplified Chinese"},
    {136, "Traditional Chinese"},
});

QStringList OfferedFamilies(const QString& current)
{
    QStringList families = InstalledFamilies() << "Arial"
                                               << "Courier New";
    if (!current.isEmpty())
        families << current;
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

} // namespace

frmFont::frmFont(QWidget* parent, const DialogFont& font)
    : QDialog(parent),
      lstFont(Named<QListWidget>("lstFont")),
      spnSize(Named<QSpinBox>("spnSize")),
      chkBold(Named<QCheckBox>("chkBold", "&Bold")),
      chkItalic(Named<QCheckBox>("chkItalic", "&Italic")),
      cmbCharSet(Named<QComboBox>("cmbCharSet")),
      lblSample(Named<QLabel>("lblSample", "AaBbYyZz"))
{
    setObjectName("frmFont");
    setWindowTitle("Font");
    arrange();
    offer(font);
    showSample();
    connect(lstFont, &QListWidget::currentRowChanged, this, &frmFont::showSample);
    connect(spnSize, &QSpinBox::valueChanged, this, &frmFont::showSample);
    connect(chkBold, &QCheckBox::toggled, this, &frmFont::showSample);
    connect(chkItalic, &QCheckBox::toggled, this, &frmFont::showSample);
}

DialogFont frmFont::chosenFont() const
{
    return {lstFont->currentItem()->text(), spnSize->value(), chkBold->isChecked(), chkItalic->isChecked(),
            cmbCharSet->currentData().toInt()};
}

void frmFont::arrange()
{
    auto* families = new QVBoxLayout;
    families->addWidget(LabelFor(lstFont, "&Font"));
    families->addWidget(lstFont);

    auto* details = new QVBoxLayout;
    details->addWidget(LabelFor(spnSize, "&Size"));
    details->addWidget(spnSize);
    details->addWidget(chkBold);
    details->addWidget(chkItalic);
    details->addWidget(LabelFor(cmbCharSet, "&Character set"));
    details->addWidget(cmbCharSet);
    details->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(families, 1);
    columns->addLayout(details);

    lblSample->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setFixedHeight(SampleHeight);
    lblSample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(lblSample);
    auto* buttons = OkCancelButtons(this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

void frmFont::offer(const DialogFont& font)
{
    const QStringList families = OfferedFamilies(font.Fontname);
    lstFont->addItems(families);
    lstFont->setCurrentRow(std::max(static_cast<int>(families.indexOf(font.Fontname)), 0));

    spnSize->setRange(1, std::max(MaxFontSize, font.FontSize));
    spnSize->setValue(font.FontSize);
    chkBold->setChecked(font.FontBold);
    chkItalic->setChecked(font.FontItalic);

    for (const CharacterSet& set : CharacterSets)
        cmbCharSet->addItem(set.name, set.code);
    if (cmbCharSet->findData(font.FontCharSet) < 0)
        cmbCharSet->addItem(QString("Other (%1)").arg(font.FontCharSet), font.FontCharSet);
    cmbCharSet->setCurrentIndex(cmbCharSet->findData(font.FontCharSet));
}

void frmFont::showSample()
{
    const DialogFont font = chosenFont();
    lblSample->setFont(
        MakeFont({font.Fontname, std::min(font.FontSize, MaxSampleSize), font.FontBold, font.FontItalic}));
}
