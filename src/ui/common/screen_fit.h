#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollArea>

class QLabel;

/// Shows its content at full size where the window has room for it, and otherwise in scroll bars, so that a
/// window fits the screen at any scale and all of it can still be reached. Text that is broken into lines
/// breaks within the width in sight, so that each line can be read without scrolling.
class FittingArea : public QScrollArea {
public:
    FittingArea(const char* name, QWidget* content);

    [[nodiscard]] QSize sizeHint() const override { return widget()->sizeHint(); }

    /// Scrolls so that the control, such as the one that takes the keyboard, can be seen.
    void bringIntoSight(const QWidget& control);

    /// Scrolls so that the control can be seen, and keeps it in sight as the layout gives it, and the area,
    /// the room that what it shows takes, such as a label's longer text, till the user scrolls or it is
    /// hidden. A control that then takes the keyboard by a key, such as the one whose help it is, is kept in
    /// sight with it, and before it.
    void keepInSight(QWidget& control);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The area's own scrolling on Tab would centre a control wider than the area, and so hide its start.
    bool focusNextPrevChild(bool next) override
    {
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    }

private:
    /// Lets go of the control kept in sight, as the user scrolls, it is hidden or another is to be kept.
    void forgetKept();
    /// Follows the moves of the control in its place, and of it alone.
    void watch(QPointer<QWidget>& watched, QWidget* control);
    /// Brings the control kept in sight into sight again as the layout moves it, and then the one that has
    /// the keyboard, if that took it since: what was brought into sight last stays in sight.
    void bringKeptBack();

    QPointer<QWidget> kept_;
    QPointer<QWidget> focused_; ///< That has the keyboard, within the area.
    bool focusLast_ = false;    ///< The keyboard went to `focused_` after `kept_` was shown.
};

/// Scrolls the part of the control's window that holds it, if it is in one, so that the control can be seen:
/// what a window shows there, such as help or a warning, is in sight once shown.
void BringIntoSight(QWidget& control);

/// Shows the text in the label, in sight.
void ShowInSight(QLabel& label, const QString& text);

/// Keeps every window and menu of the program within the screen's available geometry, as it is shown and as
/// it grows with its text once shown. A caption wider than the screen is broken into lines. A window whose
/// layout needs more room shows its content in a `FittingArea`, with its buttons always in sight: those that
/// end its layout, below the area or beside it as the layout runs, and its button boxes. A menu taller than
/// the screen scrolls. The main window and the play window fit themselves. A window that is kept and shown
/// again opens where it was left.
class ScreenFit : public QObject {
public:
    ScreenFit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
