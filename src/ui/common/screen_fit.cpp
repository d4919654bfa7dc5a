#include "ui/common/screen_fit.h"

#include "ui/common/wrapping_row.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>

namespace {

/// Lets a menu taller than the screen scroll, where the style would break it into columns that run off the
/// screen.
class ScrollingMenus : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_Menu_Scrollable ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

/// The property of a window that holds the control last brought into sight while the window did not scroll,
/// for the area that the window may come to scroll in.
constexpr const char* KeptInSight = "keptInSight";

[[nodiscard]] bool Fits(QSize size, QSize room)
{
    return size.boundedTo(room) == size;
}

/// The borders that the window manager puts around the window's inside.
QMargins BordersOf(const QWidget& window)
{
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

/// Where the window's inside may lie on the screen. Its own borders are known only once it is on the screen;
/// till then the window manager gives it those of the window that it belongs to.
QRect InsideOfScreen(const QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QMargins own = BordersOf(window);
    const QMargins borders = own.isNull() && owner ? BordersOf(*owner) : own;
    return window.screen()->availableGeometry().marginsRemoved(borders);
}

QSize RoomFor(const QWidget& window)
{
    return InsideOfScreen(window).size();
}

/// A row of buttons, or a column of them, with the spaces between them: what acts on the whole dialog.
[[nodiscard]] bool OnlyButtons(QLayoutItem& item)
{
    if (QWidget* widget = item.widget())
        return qobject_cast<QPushButton*>(widget) || qobject_cast<QDialogButtonBox*>(widget);
    if (QLayout* inner = item.layout()) {
        bool anyButton = false;
        for (int index = 0; index < inner->count(); ++index) {
            QLayoutItem& part = *inner->itemAt(index);
            if (!part.spacerItem() && !OnlyButtons(part))
                return false;
            anyButton = anyButton || !part.spacerItem();
        }
        return anyButton;
    }
    return false;
}

/// Where a dialog's buttons stand when its content scrolls: the rows below it, the columns beside it.
struct ButtonRows {
    QList<QLayoutItem*> below;
    QList<QLayoutItem*> beside;
};

/// Takes out of the layout the buttons that end it, and the dialog's button boxes wherever they are.
ButtonRows TakeButtonRows(QWidget& dialog, QLayout& designed)
{
    ButtonRows rows;
    if (auto* box = qobject_cast<QBoxLayout*>(&designed)) {
        const bool across = box->direction() == QBoxLayout::LeftToRight;
        QList<QLayoutItem*>& taken = across ? rows.beside : rows.below;
        while (box->count() > 0 && OnlyButtons(*box->itemAt(box->count() - 1)))
            taken.prepend(box->takeAt(box->count() - 1));
    }
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly)) {
        if (const int index = designed.indexOf(box); index >= 0)
            (box->orientation() == Qt::Horizontal ? rows.below : rows.beside) << designed.takeAt(index);
    }
    return rows;
}

void Put(QBoxLayout& layout, QLayoutItem* item)
{
    if (QLayout* inner = item->layout())
        layout.addLayout(inner);
    else
        layout.addItem(item);
}

[[nodiscard]] int ScrollBarWidth(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
}

/// The text with a break allowed after every character of each run that may not be broken and is wider
/// than the room.
QString BreakableWithin(const QString& text, const QFontMetrics& metrics, int room)
{
    constexpr QChar mayBreak(0x200B); // zero width space
    QString broken;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to > from;
         from = to, to = breaks.toNextBoundary()) {
        const QString run = text.sliced(from, to - from);
        if (metrics.horizontalAdvance(run) <= room) {
            broken += run;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
        for (qsizetype start = 0, end = characters.toNextBoundary(); end > start;
             start = end, end = characters.toNextBoundary())
            broken += run.sliced(start, end - start) + mayBreak;
    }
    return broken;
}

[[nodiscard]] bool IsRich(const QString& text, Qt::TextFormat format)
{
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

/// A caption wider than the room, which is that which it has even once the content scrolls, is broken into
/// lines, and a name in it that is wider still anywhere.
void WrapWhatIsTooWide(QWidget& window, int widest)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->sizeHint().width() <= widest)
            continue;
        label->setWordWrap(true);
        if (const QString broken = BreakableWithin(label->text(), label->fontMetrics(), widest);
            broken != label->text() && !IsRich(label->text(), label->textFormat()))
            label->setText(broken);
    }
    window.layout()->activate();
}

/// A row of buttons wider than the room goes on in lines below, each button whole.
QLayoutItem* WithinWidth(QLayoutItem* buttons, int room)
{
    auto* row = qobject_cast<QBoxLayout*>(buttons->layout());
    if (!row || row->direction() != QBoxLayout::LeftToRight || row->minimumSize().width() <= room)
        return buttons;
    auto* lines = new WrappingRow(row->spacing());
    while (QLayoutItem* part = row->takeAt(0)) {
        if (QLayout* inner = part->layout())
            lines->addGroup(inner);
        else if (QWidget* button = part->widget())
            lines->addGroup(button);
        // Spaces between buttons, and the item of a button, which the group replaces.
        if (!part->layout())
            delete part;
    }
    delete row;
    return lines;
}

/// Puts what the dialog's layout holds, but for its buttons, into a `FittingArea`, unless it is there
/// already.
void ScrollWhatHasNoRoom(QWidget& dialog, QSize room)
{
    if (dialog.findChild<FittingArea*>("fittingArea", Qt::FindDirectChildrenOnly))
        return;
    QLayout* designed = dialog.layout();
    const QMargins margins = designed->contentsMargins();
    // Moving the content into the area takes the keyboard from it, which may have it as the window grows.
    const QPointer<QWidget> focused = dialog.focusWidget();
    const ButtonRows buttons = TakeButtonRows(dialog, *designed);
    // Made within the dialog, so that the order in which Tab reaches the controls stays.
    auto* content = new QWidget(&dialog);
    content->setLayout(designed);
    designed->setContentsMargins({});

    auto* column = new QVBoxLayout(&dialog);
    column->setContentsMargins(margins);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* area = new FittingArea("fittingArea", content);
    row->addWidget(area);
    // The dialog is being shown, which would show the area only later, and till then the column would leave
    // no room for it.
    area->show();
    if (focused && dialog.focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
    if (const auto kept = dialog.property(KeptInSight).value<QPointer<QWidget>>();
        kept && content->isAncestorOf(kept))
        area->keepInSight(*kept);
    for (QLayoutItem* item : buttons.beside)
        Put(*row, item);
    const int inside = room.width() - margins.left() - margins.right();
    for (QLayoutItem* item : buttons.below)
        Put(*column, WithinWidth(item, inside));
    // The minimums were those of the whole content, which the area now scrolls.
    dialog.setMinimumSize(0, 0);
    column->activate();
    // The buttons beside the area leave its captions less room than the window has.
    const int beside = row->minimumSize().width() - area->minimumSizeHint().width();
    WrapWhatIsTooWide(*content, inside - beside - ScrollBarWidth(dialog));
}

/// Moves the window, by its frame, only as far as it must go to lie on the screen.
void KeepOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    const QRect inside = InsideOfScreen(window);
    const QSize frame =
        window.size().grownBy(QMargins(inside.left() - screen.left(), inside.top() - screen.top(),
                                       screen.right() - inside.right(), screen.bottom() - inside.bottom()));
    const auto within = [](int at, int from, int room, int length) {
        return std::clamp(at, from, std::max(from, from + room - length));
    };
    const QPoint onScreen(within(window.x(), screen.x(), screen.width(), frame.width()),
                          within(window.y(), screen.y(), screen.height(), frame.height()));
    if (onScreen != window.pos())
        window.move(onScreen);
}

/// Whether the window has its place as it is shown: one that the program gave it, or the toolkit's, which
/// centres a dialog on its owner. The desktop places the others only once they are on the screen.
[[nodiscard]] bool PlacedAsShown(const QWidget& window)
{
    return qobject_cast<const QDialog*>(&window) || window.testAttribute(Qt::WA_Moved);
}

/// Whether the window is on the screen, in the place that it was given.
[[nodiscard]] bool IsOnScreen(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->isVisible();
}

void FitToScreen(QWidget& window)
{
    const QSize room = RoomFor(window);
    if (const QLayout* layout = window.layout()) {
        const QMargins margins = layout->contentsMargins();
        WrapWhatIsTooWide(window, room.width() - margins.left() - margins.right() - ScrollBarWidth(window));
    }
    QSize wanted = window.size();
    if (!Fits(window.minimumSize(), room) && window.layout()) {
        ScrollWhatHasNoRoom(window, room);
        // A scroll bar takes room from the other side.
        const int bar = ScrollBarWidth(window);
        wanted += QSize(wanted.height() > room.height() ? bar : 0, wanted.width() > room.width() ? bar : 0);
    }
    QSize fitted = wanted.boundedTo(room);
    // Text that is broken into lines, such as a caption just wrapped, is taller where the window is narrower.
    if (const QLayout* layout = window.layout(); layout && layout->hasHeightForWidth())
        fitted.setHeight(
            std::clamp(layout->totalHeightForWidth(fitted.width()), fitted.height(), room.height()));
    if (fitted != wanted)
        window.resize(fitted);
}

/// The windows that fit themselves: the main window lays out its regions within the screen, and the play
/// window covers the screen.
[[nodiscard]] bool FitsItself(const QWidget& window)
{
    return qobject_cast<const QMainWindow*>(&window) || window.isFullScreen();
}

/// Every window of the program but its popups, such as menus and tips, which the style keeps within the
/// screen.
[[nodiscard]] bool IsFitted(const QWidget& window)
{
    switch (window.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen:
        return !FitsItself(window);
    default:
        return false;
    }
}

/// How wide the text of a message box may be: the screen's room less what the box puts beside the text.
int RoomForText(QMessageBox& box, const QLabel& text)
{
    box.layout()->activate();
    return RoomFor(box).width() - (box.width() - text.width());
}

/// A message box is as wide as the longest run of its text that may not be broken, within the screen, so a
/// run wider than the screen, such as a long file name, may be broken anywhere.
void BreakWhatIsTooWide(QMessageBox& box)
{
    const QString text = box.text();
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    const auto label = std::ranges::find(labels, text, &QLabel::text);
    if (label == labels.end() || IsRich(text, box.textFormat()) || !box.layout())
        return;
    if (const QString broken = BreakableWithin(text, (*label)->fontMetrics(), RoomForText(box, **label));
        broken != text)
        box.setText(broken);
}

/// A message box, as it sets its own size, takes the whole width of a small screen, though its frame then
/// passes the edges, and grows down with its text. Within the room the frame leaves it goes as wide as it
/// must to keep its text and buttons above the screen's foot.
void KeepWithinScreen(QMessageBox& box)
{
    const QSize room = RoomFor(box);
    const int width = box.height() > room.height() ? room.width() : std::min(box.width(), room.width());
    box.setFixedSize(width, std::min(box.layout()->totalHeightForWidth(width), room.height()));
}

} // namespace

FittingArea::FittingArea(const char* name, QWidget* content)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        watch(focused_, now && widget()->isAncestorOf(now) ? now : nullptr);
        // Moved by a key within the window, rather than given back as the window becomes active, or taken by
        // a click, whose control the user is looking at.
        focusLast_ = focused_ && before && before->window() == window() &&
                     QGuiApplication::mouseButtons() == Qt::NoButton;
        if (focused_)
            bringIntoSight(*focused_);
    });
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::rangeChanged, this, &FittingArea::bringKeptBack);
        // The user scrolls to what the user wants to see.
        connect(bar, &QScrollBar::actionTriggered, this, [this] {
            forgetKept();
            watch(focused_, nullptr);
        });
    }
}

void FittingArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    for (QLabel* text : widget()->findChildren<QLabel*>()) {
        if (text->wordWrap())
            text->setMaximumWidth(std::max(viewport()->width() - text->mapTo(widget(), QPoint()).x(),
                                           text->minimumSizeHint().width()));
    }
}

void FittingArea::bringIntoSight(const QWidget& control)
{
    const QRect whole(control.mapTo(widget(), QPoint()), control.size());
    // A check box as wide as its page has its box and caption at its start.
    const bool startMatters = qobject_cast<const QAbstractButton*>(&control) != nullptr;
    // Across and down alike: a control that fits is shown whole; one larger than the area, such as the grid,
    // stays where it is while it fills the area, and otherwise shows its start.
    const auto scroll = [startMatters](QScrollBar& bar, int room, int from, int length) {
        const int shownFrom = bar.value();
        if (length <= room)
            bar.setValue(std::clamp(shownFrom, from + length - room, from));
        else if (startMatters || from > shownFrom || from + length < shownFrom + room)
            bar.setValue(from);
    };
    scroll(*horizontalScrollBar(), viewport()->width(), whole.x(), whole.width());
    scroll(*verticalScrollBar(), viewport()->height(), whole.y(), whole.height());
}

void FittingArea::keepInSight(QWidget& control)
{
    watch(kept_, &control);
    focusLast_ = false;
    bringIntoSight(control);
}

void FittingArea::forgetKept()
{
    watch(kept_, nullptr);
}

void FittingArea::watch(QPointer<QWidget>& watched, QWidget* control)
{
    if (watched == control)
        return;
    // The other may watch the same control.
    const QPointer<QWidget>& other = &watched == &kept_ ? focused_ : kept_;
    if (watched && watched != other)
        watched->removeEventFilter(this);
    watched = control;
    if (control)
        control->installEventFilter(this);
}

void FittingArea::bringKeptBack()
{
    if (kept_)
        bringIntoSight(*kept_);
    if (focused_ && focusLast_)
        bringIntoSight(*focused_);
}

bool FittingArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == kept_ || watched == focused_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            bringKeptBack();
            break;
        // Such as help on a page that another page replaces.
        case QEvent::Hide:
            if (watched == kept_)
                forgetKept();
            break;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void BringIntoSight(QWidget& control)
{
    for (QWidget* outer = control.parentWidget(); outer && !outer->isWindow(); outer = outer->parentWidget())
        if (auto* area = dynamic_cast<FittingArea*>(outer))
            return area->keepInSight(control);
    // What the control shows may make the window too large for the screen, and so scroll.
    control.window()->setProperty(KeptInSight, QVariant::fromValue(QPointer<QWidget>(&control)));
}

void ShowInSight(QLabel& label, const QString& text)
{
    label.setText(text);
    BringIntoSight(label);
}

ScreenFit::ScreenFit()
{
    if (!dynamic_cast<ScrollingMenus*>(QApplication::style()))
        QApplication::setStyle(new ScrollingMenus(QApplication::style()->name()));
    QCoreApplication::instance()->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Resize && type != QEvent::Show && type != QEvent::ShowToParent &&
        type != QEvent::Hide)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow())
        return false;
    auto* box = qobject_cast<QMessageBox*>(window);
    switch (type) {
    // A window shown may grow with its text, and a message box sizes itself only as it is shown.
    case QEvent::Resize:
        if (!window->isVisible() || !IsFitted(*window))
            return false;
        if (window->layout() && !Fits(window->size(), RoomFor(*window))) {
            if (box)
                KeepWithinScreen(*box);
            else
                FitToScreen(*window);
        }
        // Grown by the program, it is moved as far as it must go to stay on the screen; resized by the user
        // through the desktop, it stays where the user has it, even partly off the screen.
        if (!event->spontaneous() && IsOnScreen(*window))
            KeepOnScreen(*window);
        return false;
    // Sized before it is placed, so that a dialog is centred on its owner at the size it is shown at; a
    // window moved here would keep that place as one the user chose. A message box sets its own size, within
    // the screen, as it is shown.
    case QEvent::Show:
        if (event->spontaneous())
            return false;
        if (box)
            BreakWhatIsTooWide(*box);
        else if (IsFitted(*window))
            FitToScreen(*window);
        return false;
    // Shown now, in the place that the toolkit or the program gave it.
    case QEvent::ShowToParent:
        if (IsFitted(*window) && PlacedAsShown(*window))
            KeepOnScreen(*window);
        return false;
    // A window that is kept and shown again opens where it was left, wherever the user has moved it; the
    // toolkit would centre a dialog anew.
    case QEvent::Hide:
        if (!event->spontaneous() && IsFitted(*window))
            window->setAttribute(Qt::WA_Moved);
        return false;
    default:
        return false;
    }
}
