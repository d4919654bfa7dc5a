#include "ui/shell/shared_access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcutEvent>

namespace {

QAction* MenuWithKey(const QMainWindow& window, const QKeySequence& key)
{
    for (QAction* menu : window.menuBar()->actions()) {
        if (QKeySequence::mnemonic(menu->text()) == key)
            return menu;
    }
    return nullptr;
}

template <typename Control>
Control* ControlWithKey(const QMainWindow& window, const QKeySequence& key)
{
    for (auto* control : window.centralWidget()->findChildren<Control*>()) {
        if (control->isVisible() && control->isEnabled() && QKeySequence::mnemonic(control->text()) == key)
            return control;
    }
    return nullptr;
}

} // namespace

SharedAccessKeys::SharedAccessKeys(QMainWindow& window) : window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool SharedAccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut: {
        const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
        return shortcut.isAmbiguous() && window_.isAncestorOf(qobject_cast<QWidget*>(watched)) &&
               answer(shortcut.key());
    }
    case QEvent::KeyPress:
        return answerInMenu(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
        openedMenu_ = {};
        return false;
    default:
        return false;
    }
}

bool SharedAccessKeys::answer(const QKeySequence& key)
{
    QAction* menu = MenuWithKey(window_, key);
    if (!menu)
        return false;
    if (std::exchange(openedMenu_, {}) == key) {
        reachControl(key);
    } else {
        window_.menuBar()->setActiveAction(menu);
        openedMenu_ = key;
    }
    return true;
}

bool SharedAccessKeys::answerInMenu(const QKeyEvent& event)
{
    // Pressing Alt anew closes the menu; while Alt is held, the open menu gets the key in place of a
    // shortcut.
    if (openedMenu_.isEmpty() || event.key() == Qt::Key_Alt)
        return false;
    if (openedMenu_ == QKeySequence(event.keyCombination()))
        return answer(event.keyCombination());
    openedMenu_ = {};
    return false;
}

void SharedAccessKeys::reachControl(const QKeySequence& key) const
{
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    window_.menuBar()->setActiveAction(nullptr);
    if (auto* button = ControlWithKey<QAbstractButton>(window_, key)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    } else if (const auto* label = ControlWithKey<QLabel>(window_, key); label && label->buddy()) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
    }
}
