#include "ui/common/frmGauge.h"

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto UnseenFor = 150ms;
constexpr auto BetweenPaints = 34ms;
constexpr QSize DesignedSize(225, 63);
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

frmGauge::frmGauge(QWidget* parent, std::unique_ptr<Clock> clock)
    : QFrame(ShownWindow(parent)),
      clock_(std::move(clock)),
      nextPaint_(clock_->now() + UnseenFor),
      Label1(Named<QLabel>("Label1")),
      Gauge1(Named<QProgressBar>("Gauge1"))
{
    setObjectName("frmGauge");
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setAutoFillBackground(true);
    Label1->setAlignment(Qt::AlignCenter);
    Gauge1->setRange(0, FullGauge);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Gauge1);
    hide();
}

void frmGauge::begin(const QString& caption, qint64 steps)
{
    steps_ = steps;
    Label1->setText(caption);
    reached(0);
}

void frmGauge::reached(qint64 step)
{
    if (clock_->now() < nextPaint_)
        return;

    const double done = steps_ > 0 ? static_cast<double>(step) / static_cast<double>(steps_) : 0;
    Gauge1->setValue(static_cast<int>(std::clamp(done, 0.0, 1.0) * FullGauge));
    centreOverParent();
    repaint();
    nextPaint_ = clock_->now() + BetweenPaints;
}

void frmGauge::centreOverParent()
{
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, sizeHint().expandedTo(DesignedSize),
                                    parentWidget()->rect()));
    show();
    raise();
}
