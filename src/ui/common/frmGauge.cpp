#include "ui/common/frmGauge.h"

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int FullGauge = 1000;

/// The nearest window that is on the screen: a dialog may have closed before its work begins.
QWidget* ShownWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    while (!window->isVisible() && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

} // namespace

GaugeLines::GaugeLines() : Label1(Named<QLabel>("Label1")), Gauge1(Named<QProgressBar>("Gauge1"))
{
    Label1->setAlignment(Qt::AlignCenter);
    Gauge1->setRange(0, FullGauge);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Label1);
    layout->addWidget(Gauge1);
}

void GaugeLines::setCaption(const QString& caption)
{
    Label1->setText(caption);
}

void GaugeLines::setDone(double done)
{
    Gauge1->setValue(static_cast<int>(std::clamp(done, 0.0, 1.0) * FullGauge));
}

frmGauge::frmGauge(QWidget* parent, std::unique_ptr<Clock> clock)
    : QFrame(ShownWindow(parent)),
      clock_(std::move(clock)),
      nextPaint_(clock_->now() + UnseenFor),
      lines_(new GaugeLines)
{
    setObjectName("frmGauge");
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setAutoFillBackground(true);
    (new QVBoxLayout(this))->addWidget(lines_);
    hide();
}

void frmGauge::begin(const QString& caption, qint64 steps)
{
    steps_ = steps;
    lines_->setCaption(caption);
    reached(0);
}

void frmGauge::reached(qint64 step)
{
    if (clock_->now() < nextPaint_)
        return;

    lines_->setDone(steps_ > 0 ? static_cast<double>(step) / static_cast<double>(steps_) : 0);
    centreOverParent();
    repaint();
    nextPaint_ = clock_->now() + BetweenPaints;
}

void frmGauge::centreOverParent()
{
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    sizeHint().expandedTo(GaugeDesignedSize), parentWidget()->rect()));
    show();
    raise();
}
