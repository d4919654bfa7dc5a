#include "ui/grid/preview_pane.h"

#include "core/document/script.h"
#include "ui/common/spin_button.h"
#include "ui/common/widgets.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/preview_panel.h"
#include "ui/grid/ruler.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedLayout>

namespace {

constexpr int MarginSpinStep = 10;

/// Where a row of play buttons goes: after a spinner, its label and a stretch.
constexpr int MiddleOfRow = 3;

QBoxLayout* RowAfter(SpinButton* spinner, QLabel* label)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    row->addWidget(spinner);
    row->addWidget(label);
    row->addStretch(1);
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
      splitRow_(RowAfter(spnHeight_, Named<QLabel>("lblPrevGridSize", "Preview/Grid size"))),
      pictures_(new QStackedLayout),
      marginRow_(RowAfter(spnMarginL_, Named<QLabel>("lblMarginL", "Left margin")))
{
    // A long path loses its beginning, and never widens the window.
    lblPreview_->setTextFormat(Qt::PlainText);
    lblPreview_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPreview_->setMinimumWidth(1);
    splitRow_->addWidget(lblPreview_, 1);
    marginRow_->addStretch(1);
    marginRow_->addWidget(Named<QLabel>("lblMarginR", "Right margin"));
    marginRow_->addWidget(spnMarginR_);

    auto* pictures = new QWidget;
    pictures->setLayout(pictures_);
    pictures->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pictures_->addWidget(Named<PreviewPanel>("pnlPreview", settings, panel));

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    rows->addLayout(splitRow_);
    rows->addWidget(pictures, 1);
    rows->addWidget(Named<Ruler>("picRuler", settings, panel));
    rows->addLayout(marginRow_);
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
    splitRow_->insertWidget(MiddleOfRow, pnlKPlay);
    marginRow_->insertWidget(MiddleOfRow, pnlGridPlay);
}

void PreviewPane::showWaveform(const QString& caption)
{
    pictures_->setCurrentIndex(1);
    lblPreview_->setText(caption);
}

void PreviewPane::showPreview()
{
    pictures_->setCurrentIndex(0);
    lblPreview_->setText("Preview");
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

int PreviewPane::heightForPreview(int previewHeight) const
{
    return sizeHint().height() + previewHeight;
}

void PreviewPane::spinMargin(Field field, int step)
{
    script_.markChanged();
    panel_.stepMargin(field, step);
    panel_.focusField(field);
}
