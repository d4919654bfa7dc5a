#include "ui/common/commands.h"

QAction& Commands::action(const char* name) const
{
    auto* item = window_.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (!item)
        qFatal("There is no menu item %s", name);
    return *item;
}
