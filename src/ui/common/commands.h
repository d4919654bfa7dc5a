#pragma once

#include <QAction>
#include <QWidget>

#include <functional>

/// Stands between a menu item and its handlers: they run only once what is typed in the edit panel has been
/// entered, and not at all where some of it cannot be, so that the user can put it right where it was typed.
/// A refused item keeps its tick. An item with a submenu is a command when the submenu opens.
class CommandGate : public QObject {
    Q_OBJECT

public:
    /// A child of the item from then on. `enterTyped` says whether all of it could be entered.
    CommandGate(QAction& item, std::function<bool()> enterTyped);

signals:
    void passed(bool checked);

private:
    void pass(bool checked);

    QAction& item_;
    std::function<bool()> enterTyped_;
};

/// The main window's menu items, by name. An item is disabled until a handler is bound to it; its toolbar
/// button and its shortcut follow it.
class Commands {
public:
    explicit Commands(QWidget& window) : window_(window) {}

    /// The item must exist.
    [[nodiscard]] QAction& action(const char* name) const;

    /// Enables the item and lets it run the handler. The handler of a checkable item may take the new state.
    template <typename Owner, typename Handler>
    QAction& bind(const char* name, Owner* owner, Handler handler) const
    {
        QAction& item = action(name);
        item.setEnabled(true);
        if (auto* gate = item.findChild<CommandGate*>(QString(), Qt::FindDirectChildrenOnly))
            QObject::connect(gate, &CommandGate::passed, owner, std::move(handler));
        else
            QObject::connect(&item, &QAction::triggered, owner, std::move(handler));
        return item;
    }

private:
    QWidget& window_;
};
