#include "ui/playback/frmSubtitle.h"

#include "core/playback/playback_run.h"
#include "platform/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QtMath>

#include <algorithm>

namespace {

/// From the corner of a pixel to its middle, which is the point that scaling goes by.
constexpr QPointF HalfPixel(0.5, 0.5);

/// The box shown over the window that waits for an answer, such as the start prompt, if any. The window
/// system may make the window active on a click beside the box, though only the box takes keys.
QWidget* BoxOver(const QWidget& window)
{
    QWidget* box = QApplication::activeModalWidget();
    const bool over = box && box != &window &&
                      (box->windowModality() == Qt::ApplicationModal ||
                       (box->parentWidget() && box->parentWidget()->window() == &window));
    return over ? box : nullptr;
}

} // namespace

frmSubtitle::frmSubtitle(PlaybackRun& run, QScreen* screen, const Clock& clock) : run_(run), repeats_(clock)
{
    setObjectName("frmSubtitle");
    setWindowTitle("Marquill playback");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setScreen(screen);
    setGeometry(screen->geometry());

    connect(&run, &PlaybackRun::frameChanged, this, &frmSubtitle::flip);
    connect(&run, &PlaybackRun::stateChanged, this, &frmSubtitle::showPointer);
    connect(&run, &PlaybackRun::pointerMoved, this, &frmSubtitle::movePointer);
    connect(&repeats_, &KeyRepeats::released, this,
            [this](int key, std::chrono::milliseconds ago) { run_.Form_KeyUp(key, ago); });
}

bool frmSubtitle::event(QEvent* event)
{
    // Taken here, before Tab is used to move the focus.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    const bool handled = QWidget::event(event);
    // When the start prompt closes, the window is entered with the system's pointer; the run's own is set
    // again once the window is active. While a box is shown over it, the box keeps the keyboard.
    if (event->type() == QEvent::WindowActivate) {
        if (QWidget* box = BoxOver(*this))
            box->activateWindow();
        else
            showPointer();
    }
    return handled;
}

void frmSubtitle::paintEvent(QPaintEvent* event)
{
    // Scaled without smoothing, which would leave a fringe on the key colour.
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(rect(), run_.frame());
    }
}

void frmSubtitle::closeEvent(QCloseEvent* event)
{
    // The window stays until the editor is back; closing the last one would end the program.
    event->ignore();
    run_.stop();
}

void frmSubtitle::keyPressEvent(QKeyEvent* event)
{
    run_.Form_KeyDown(VirtualKeyOf(*event), HeldModifiers(*event), repeats_.isRepeat(*event));
}

void frmSubtitle::keyReleaseEvent(QKeyEvent* event)
{
    repeats_.release(*event, VirtualKeyOf(*event));
}

void frmSubtitle::mousePressEvent(QMouseEvent* event)
{
    run_.Form_MouseDown(pointerIn(*event));
}

void frmSubtitle::mouseMoveEvent(QMouseEvent* event)
{
    run_.Form_MouseMove(pointerIn(*event));
}

void frmSubtitle::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    run_.Form_MouseUp();
}

void frmSubtitle::flip(const QRegion& changed)
{
    const QTransform transform = frameToWindow();
    QRegion area;
    for (const QRect& rect : changed)
        area += transform.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
    repaint(area);
}

void frmSubtitle::showPointer()
{
    setCursor(run_.wantsSystemPointer() ? Qt::ArrowCursor : Qt::BlankCursor);
}

void frmSubtitle::movePointer(QPoint to)
{
    const QPointF at = frameToWindow().map(to + HalfPixel) - HalfPixel;
    QCursor::setPos(screen(), mapToGlobal(at.toPoint()));
}

QTransform frmSubtitle::frameToWindow() const
{
    const QSizeF frame = run_.frame().size();
    return QTransform::fromScale(width() / frame.width(), height() / frame.height());
}

QPoint frmSubtitle::pointerIn(const QMouseEvent& event) const
{
    const QPointF at = frameToWindow().inverted().map(event.position() + HalfPixel);
    const auto within = [](double value, int size) { return std::max(std::min(qFloor(value), size - 1), 0); };
    return {within(at.x(), run_.frame().width()), within(at.y(), run_.frame().height())};
}
