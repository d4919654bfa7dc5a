#include "ui/shell/shared_access_keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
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
    if (event->type() == QEvent::Shortcut) {
        const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
        const auto* control = qobject_cast<QWidget*>(watched);
        return shortcut.isAmbiguous() && window_.centralWidget()->isAncestorOf(control) &&
               openMenu(shortcut.key());
    }
    auto* menu = event->type() == QEvent::KeyPress ? qobject_cast<QMenu*>(watched) : nullptr;
    return menu && passToControl(*menu, static_cast<const QKeyEvent&>(*event).keyCombination());
}

bool SharedAccessKeys::openMenu(const QKeySequence& key) const
{
    QAction* menu = MenuWithKey(window_, key);
    if (menu)
        window_.menuBar()->setActiveAction(menu);
    return menu;
}

bool SharedAccessKeys::passToControl(QMenu& menu, const QKeySequence& key) const
{
    const QAction* title = MenuWithKey(window_, key);
    if (!title || title->menu() != &menu)
        return false;
    auto* button = ControlWithKey<QAbstractButton>(window_, key);
    const auto* label = ControlWithKey<QLabel>(window_, key);
    QWidget* field = label ? label->buddy() : nullptr;
    if (!button && !field)
        return false;
    menu.close();
    window_.menuBar()->clearFocus();
    if (button)
        button->animateClick();
    else
        field->setFocus(Qt::ShortcutFocusReason);
    return true;
}
