#include "ui/common/commands.h"

CommandGate::CommandGate(QAction& item, std::function<bool()> enterTyped) : QObject(&item)
{
    connect(&item, &QAction::triggered, this,
            [this, &item, enterTyped = std::move(enterTyped)](bool checked) {
                if (enterTyped())
                    return emit passed(checked);
                if (item.isCheckable())
                    item.setChecked(!checked);
            });
}

QAction& Commands::action(const char* name) const
{
    auto* item = window_.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (!item)
        qFatal("There is no menu item %s", name);
    return *item;
}
