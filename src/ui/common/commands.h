#pragma once

#include <QAction>
#include <QWidget>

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
        QObject::connect(&item, &QAction::triggered, owner, std::move(handler));
        return item;
    }

private:
    QWidget& window_;
};
