#include "ui/common/screen_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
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
ButtonRows TakeButtonRows(QDialog& dialog, QLayout& designed)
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

/// Puts what the dialog's layout holds, but for its buttons, into a `FittingArea`.
void ScrollWhatHasNoRoom(QDialog& dialog)
{
    QLayout* designed = dialog.layout();
    const QMargins margins = designed->contentsMargins();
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
    for (QLayoutItem* item : buttons.beside)
        Put(*row, item);
    for (QLayoutItem* item : buttons.below)
        Put(*column, item);
    // The minimums were those of the whole content, which the area now scrolls.
    dialog.setMinimumSize(0, 0);
    column->activate();
}

[[nodiscard]] int ScrollBarWidth(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
}

/// A caption wider than the screen has room for, even once the content scrolls, is broken into lines.
void WrapWhatIsTooWide(QDialog& dialog, QSize room)
{
    const QMargins margins = dialog.layout()->contentsMargins();
    const int widest = room.width() - margins.left() - margins.right() - ScrollBarWidth(dialog);
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->wordWrap() && label->sizeHint().width() > widest)
            label->setWordWrap(true);
    }
    dialog.layout()->activate();
}

void FitToScreen(QDialog& dialog)
{
    const QSize room = RoomFor(dialog);
    if (dialog.layout())
        WrapWhatIsTooWide(dialog, room);
    QSize wanted = dialog.size();
    if (!Fits(dialog.minimumSize(), room) && dialog.layout()) {
        ScrollWhatHasNoRoom(dialog);
        // A scroll bar takes room from the other side.
        const int bar = ScrollBarWidth(dialog);
        wanted += QSize(wanted.height() > room.height() ? bar : 0, wanted.width() > room.width() ? bar : 0);
    }
    if (!Fits(wanted, room))
        dialog.resize(wanted.boundedTo(room));
}

/// How wide the text of a message box may be: the screen's room less what the box puts beside the text.
int RoomForText(QMessageBox& box, const QLabel& text)
{
    box.layout()->activate();
    return RoomFor(box).width() - (box.width() - text.width());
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

/// A message box is as wide as the longest run of its text that may not be broken, within the screen, so a
/// run wider than the screen, such as a long file name, may be broken anywhere.
void BreakWhatIsTooWide(QMessageBox& box)
{
    const QString text = box.text();
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    const auto label = std::ranges::find(labels, text, &QLabel::text);
    const bool rich =
        box.textFormat() == Qt::RichText || (box.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label == labels.end() || rich || !box.layout())
        return;
    if (const QString broken = BreakableWithin(text, (*label)->fontMetrics(), RoomForText(box, **label));
        broken != text)
        box.setText(broken);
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
    if (!dynamic_cast<ScrollingMenus*>(QApplication::style()))
        QApplication::setStyle(new ScrollingMenus(QApplication::style()->name()));
    QCoreApplication::instance()->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    // A message box sets its own size, within the screen, as it is shown.
    if (auto* box = qobject_cast<QMessageBox*>(watched))
        BreakWhatIsTooWide(*box);
    else if (auto* dialog = qobject_cast<QDialog*>(watched))
        FitToScreen(*dialog);
    return false;
}
