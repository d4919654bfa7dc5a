#include "ui/grid/preview_pane.h"

#include "core/document/script.h"
#include "ui/common/spin_button.h"
#include "ui/common/widgets.h"
#include "ui/common/wrapping_row.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/preview_panel.h"
#include "ui/grid/ruler.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QStackedLayout>

namespace {

constexpr int MarginSpinStep = 10;
constexpr int RowSpacing = 4;
constexpr QLatin1StringView PreviewCaption("Preview");

/// Side by side, where the row has room for them.
QBoxLayout* Together(std::initializer_list<QWidget*> controls)
{
    auto* group = new QHBoxLayout;
    group->setSpacing(RowSpacing);
    for (QWidget* control : controls)
        group->addWidget(control);
    return group;
}

/// A row that goes on in lines below where the pane is narrow: the spinner and its label, a place in the
/// middle, and what ends the row.
WrappingRow* RowOf(QBoxLayout* start, QBoxLayout* middle, QLayout* end)
{
    auto* row = new WrappingRow(RowSpacing);
    row->setContentsMargins(RowSpacing, 0, RowSpacing, 0);
    middle->addStretch(1);
    middle->addStretch(1);
    row->addGroup(start);
    row->addGroup(middle, 1);
    row->addGroup(end, 1);
    return row;
}

} // namespace

PreviewPane::PreviewPane(const Settings& settings, Script& script, EditPanel& panel)
    : script_(script),
      panel_(panel),
      spnHeight_(Named<SpinButton>("spnHeight", Qt::Vertical)),
      spnMarginL_(Named<SpinButton>("spnMarginL", Qt::Horizontal)),
      spnMarginR_(Named<SpinButton>("spnMarginR", Qt::Horizontal)),
      lblPreview_(Named<QLabel>("lblPreview")),
      splitMiddle_(new QHBoxLayout),
      marginMiddle_(new QHBoxLayout),
      pictures_(new QStackedLayout)
{
    // A long path loses its beginning, and never widens the window nor takes room from the play buttons; but
    // its end and the zoom after it, or the word that stands for the preview, stay in sight, bold as well.
    lblPreview_->setTextFormat(Qt::PlainText);
    lblPreview_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblPreview_->font();
    bold.setBold(true);
    lblPreview_->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(PreviewCaption));
    lblPreview_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* caption = new QHBoxLayout;
    caption->addWidget(lblPreview_);
    WrappingRow* splitRow = RowOf(
        Together({spnHeight_, Named<QLabel>("lblPrevGridSize", "Preview/Grid size")}), splitMiddle_, caption);
    QBoxLayout* marginEnd = Together({Named<QLabel>("lblMarginR", "Right margin"), spnMarginR_});
    marginEnd->insertStretch(0, 1);
    WrappingRow* marginRow =
        RowOf(Together({spnMarginL_, Named<QLabel>("lblMarginL", "Left margin")}), marginMiddle_, marginEnd);

    auto* pictures = new QWidget;
    pictures->setLayout(pictures_);
    pictures->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pictures_->addWidget(Named<PreviewPanel>("pnlPreview", settings, panel));

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    rows->addLayout(splitRow);
    rows->addWidget(pictures, 1);
    rows->addWidget(Named<Ruler>("picRuler", settings, panel));
    rows->addLayout(marginRow);
    showPreview();

    connect(spnHeight_, &SpinButton::SpinDown, this, [this] { emit splitStepped(1); });
    connect(spnHeight_, &SpinButton::SpinUp, this, [this] { emit splitStepped(-1); });

    // Each arrow moves its guide the way it points.
    connect(spnMarginL_, &SpinButton::SpinDown, this,
            [this] { spinMargin(Field::MarginL, -MarginSpinStep); });
    connect(spnMarginL_, &SpinButton::SpinUp, this, [this] { spinMargin(Field::MarginL, MarginSpinStep); });
    connect(spnMarginR_, &SpinButton::SpinDown, this, [this] { spinMargin(Field::MarginR, MarginSpinStep); });
    connect(spnMarginR_, &SpinButton::SpinUp, this, [this] { spinMargin(Field::MarginR, -MarginSpinStep); });
}

void PreviewPane::addWavControls(QWidget* waveformView, QWidget* pnlKPlay, QWidget* pnlGridPlay)
{
    pictures_->addWidget(waveformView);
    splitMiddle_->insertWidget(1, pnlKPlay);
    marginMiddle_->insertWidget(1, pnlGridPlay);
}

void PreviewPane::showWaveform(const QString& caption)
{
    pictures_->setCurrentIndex(1);
    lblPreview_->setText(caption);
}

void PreviewPane::showPreview()
{
    pictures_->setCurrentIndex(0);
    lblPreview_->setText(PreviewCaption);
}

void PreviewPane::setCaptionBold(bool bold)
{
    QFont caption = lblPreview_->font();
    caption.setBold(bold);
    lblPreview_->setFont(caption);
}

void PreviewPane::setSplitEnabled(bool enabled)
{
    spnHeight_->setEnabled(enabled);
}

void PreviewPane::setMarginsEnabled(bool enabled)
{
    SetEnabled({spnMarginL_, spnMarginR_}, enabled);
}

int PreviewPane::heightForPreview(int previewHeight, int width) const
{
    // The preview itself asks for no height, and its rows may go on in lines below.
    return layout()->totalHeightForWidth(width) + previewHeight;
}

void PreviewPane::spinMargin(Field field, int step)
{
    script_.markChanged();
    panel_.stepMargin(field, step);
    panel_.focusField(field);
}
