#include "ui/shell/frmSplash.h"

#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

using namespace std::chrono_literals;

namespace {

constexpr QSize PictureSize(289, 200);
constexpr auto ShownFor = 4s;

} // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmSplash");
    setWindowTitle("Starting");
    setWindowModality(Qt::ApplicationModal);
    // The picture scales, so on a screen too small for it at its size it shrinks to fit.
    const QSize room = screen()->availableGeometry().size();
    setFixedSize(PictureSize.boundedTo(room) == PictureSize ? PictureSize
                                                            : PictureSize.scaled(room, Qt::KeepAspectRatio));
    move(screen()->availableGeometry().center() - rect().center());

    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.callOnTimeout(this, &frmSplash::Timer1_Timer);
    Timer1.start(ShownFor);
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer(QString(":/splash.svg")).render(&painter, rect());
}

void frmSplash::Timer1_Timer()
{
    close();
    emit SplashDone();
}
