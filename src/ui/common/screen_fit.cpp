#include "ui/common/screen_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

[[nodiscard]] bool Fits(QSize size, QSize room)
{
    return size.boundedTo(room) == size;
}

/// The dialog's own borders are known only once it is on the screen; the window manager gives it those of the
/// window that it belongs to.
QSize RoomFor(const QDialog& dialog)
{
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const QWindow* framed = owner && owner->windowHandle() ? owner->windowHandle() : nullptr;
    const QMargins borders = framed ? framed->frameMargins() : QMargins();
    return dialog.screen()->availableGeometry().size().shrunkBy(borders);
}

/// Puts what the dialog's layout holds, but for its button rows, into a `FittingArea`.
void ScrollWhatHasNoRoom(QDialog& dialog)
{
    QLayout* designed = dialog.layout();
    const QMargins margins = designed->contentsMargins();
    const QList<QDialogButtonBox*> buttonRows =
        dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly);
    for (QDialogButtonBox* row : buttonRows)
        designed->removeWidget(row);
    // Made within the dialog, so that the order in which Tab reaches the controls stays.
    auto* content = new QWidget(&dialog);
    content->setLayout(designed);
    designed->setContentsMargins({});

    auto* column = new QVBoxLayout(&dialog);
    column->setContentsMargins(margins);
    auto* area = new FittingArea("fittingArea", content);
    column->addWidget(area);
    // The dialog is being shown, which would show the area only later, and till then the column would leave
    // no room for it.
    area->show();
    for (QDialogButtonBox* row : buttonRows)
        column->addWidget(row);
    // The minimums were those of the whole content, which the area now scrolls.
    dialog.setMinimumSize(0, 0);
    column->activate();
}

void FitToScreen(QDialog& dialog)
{
    const QSize room = RoomFor(dialog);
    QSize wanted = dialog.size();
    if (!Fits(dialog.minimumSize(), room) && dialog.layout()) {
        ScrollWhatHasNoRoom(dialog);
        // A scroll bar takes room from the other side.
        const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
        wanted += QSize(wanted.height() > room.height() ? bar : 0, wanted.width() > room.width() ? bar : 0);
    }
    if (!Fits(wanted, room))
        dialog.resize(wanted.boundedTo(room));
}

} // namespace

FittingArea::FittingArea(const char* name, QWidget* content)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
    // A control that takes the keyboard comes into sight; one too large to fit, such as the grid, stays where
    // it was scrolled to.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*before*/, QWidget* now) {
        if (now && widget()->isAncestorOf(now) && viewport()->rect().contains(now->rect()))
            ensureWidgetVisible(now, 0, 0);
    });
}

ScreenFit::ScreenFit()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // A message box sets its own size, within the screen, as it is shown.
    if (event->type() == QEvent::Show && !event->spontaneous())
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && !qobject_cast<QMessageBox*>(dialog))
            FitToScreen(*dialog);
    return false;
}
