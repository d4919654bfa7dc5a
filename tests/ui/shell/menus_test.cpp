#include "support/editor.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>

using Menus = EditorTest;

TEST_F(Menus, AreElevenAndShareNoShortcut)
{
    open();
    EXPECT_EQ(window->menuBar()->actions().size(), 11);
    QSet<QKeySequence> shortcuts;
    for (const QAction* item : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(shortcuts.contains(item->shortcut())) << item->objectName().toStdString();
        if (!item->shortcut().isEmpty())
            shortcuts.insert(item->shortcut());
    }
}
