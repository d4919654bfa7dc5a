#pragma once

#include <QFocusEvent>
#include <QKeyEvent>

/// Whether the keyboard only goes to, or comes back from, a menu or another window.
[[nodiscard]] inline bool IsFocusOnLoan(const QFocusEvent& event)
{
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason ||
           event.reason() == Qt::MenuBarFocusReason;
}

/// Either of the two Enter keys.
[[nodiscard]] inline bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
