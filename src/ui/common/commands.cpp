#include "ui/common/commands.h"

#include <QMenu>

CommandGate::CommandGate(QAction& item, std::function<bool()> enterTyped)
    : QObject(&item),
      item_(item),
      enterTyped_(std::move(enterTyped))
{
    connect(&item, &QAction::triggered, this, &CommandGate::pass);
    // The box that says why what is typed cannot be entered closes every menu, and one that it closes while
    // it is being opened is left broken: the submenu opens first.
    if (QMenu* submenu = item.menu())
        connect(
            submenu, &QMenu::aboutToShow, this, [this] { pass(false); }, Qt::QueuedConnection);
}

void CommandGate::pass(bool checked)
{
    if (enterTyped_())
        return emit passed(checked);
    if (item_.isCheckable())
        item_.setChecked(!checked);
}

QAction& Commands::action(const char* name) const
{
    auto* item = window_.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (!item)
        qFatal("There is no menu item %s", name);
    return *item;
}
