#include "ui/common/frmStoppableGauge.h"

#include "ui/common/frmGauge.h"
#include "ui/common/hourglass.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

/// Time is up once this much has passed from now.
TimeUp After(const Clock& clock, std::chrono::milliseconds length)
{
    return [&clock, end = clock.now() + length] { return clock.now() >= end; };
}

} // namespace

bool frmStoppableGauge::Run(QWidget* parent, const QString& title, const QString& caption, SlicedWork& work,
                            const Clock& clock)
{
    if (WhileBusy([&] { return work.advance(After(clock, UnseenFor)); }))
        return true;
    frmStoppableGauge gauge(parent, title, caption, work, clock);
    return gauge.exec() == Accepted;
}

frmStoppableGauge::frmStoppableGauge(QWidget* parent, const QString& title, const QString& caption,
                                     SlicedWork& work, const Clock& clock)
    : QDialog(parent),
      work_(work),
      clock_(clock),
      lines_(new GaugeLines)
{
    setObjectName("frmStoppableGauge");
    setWindowTitle(title);
    lines_->setCaption(caption);
    lines_->setDone(work.done());
    auto* btnCancel = Named<QPushButton>("btnCancel", "Cancel");
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines_);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    setMinimumWidth(std::max(GaugeDesignedSize.width(), TitleWidth(*this)));

    Timer1.setObjectName("Timer1");
    connect(&Timer1, &QTimer::timeout, this, &frmStoppableGauge::Timer1_Timer);
    Timer1.start();
}

void frmStoppableGauge::Timer1_Timer()
{
    // Each slice is followed by the events that came meanwhile: the window's painting and the user's keys.
    if (work_.advance(After(clock_, BetweenPaints))) {
        Timer1.stop();
        return accept();
    }
    lines_->setDone(work_.done());
}
