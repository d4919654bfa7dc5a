#include "core/document/script_edit.h"
#include "support/editor.h"
#include "support/script_files.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QToolBar>

namespace {

struct Toolbar : EditorTest {
    Toolbar() { settings.ShowToolbar = true; }
    ~Toolbar() override { store.clear(); }

    QStringList keys() const
    {
        QStringList names;
        for (const QAction* button : control<QToolBar>("Toolbar1").actions())
            names << button->objectName();
        return names;
    }

    QSettings store{"Marquill 4", "Marquill 4"};
};

TEST_F(Toolbar, EveryButtonHasAPicture)
{
    open();
    EXPECT_EQ(keys().size(), 40);
    for (const QAction* button : control<QToolBar>("Toolbar1").actions())
        EXPECT_NE(button->icon().pixmap(16).isNull(), !button->isSeparator())
            << button->objectName().toStdString();
}

TEST_F(Toolbar, AButtonFollowsItsMenuItem)
{
    open();
    auto& undo = control<QAction>("Undo");
    EXPECT_FALSE(undo.isEnabled());

    ScriptEdit(script, "Add").set(0, Dialogue(0, 100));
    EXPECT_EQ(undo.toolTip(), "Undo Add");
    undo.trigger();
    EXPECT_EQ(script.EventCount(), 0);
}

TEST_F(Toolbar, KeepsItsArrangementForTheNextStart)
{
    open();
    dialogs.expectDialog([](QDialog& dialog) {
        Click(dialog, "btnRemove");
        Click(dialog, "btnMoveDown");
        Click(dialog, "btnAdd");
        Find<QListWidget>(dialog, "lstAvailable").setCurrentRow(1);
        Click(dialog, "btnAdd");
        Click(dialog, "btnClose");
    });
    choose("mnuCustomiseToolbar");
    window.reset();
    open();
    EXPECT_EQ(keys().first(6), (QStringList{"FileSave", "FileOpen", "-", "FileNew", "-", "Cut"}));
}

TEST_F(Toolbar, SaysSoWhenItsArrangementCannotBeKept)
{
    store.setValue("Toolbar", "Cut");
    store.sync();
    open();
    const ClosedFolder closed(QFileInfo(store.fileName()).path());
    dialogs.expectDialog([](QDialog& dialog) {
        Click(dialog, "btnRemove");
        Click(dialog, "btnClose");
    });
    dialogs.expectMessage("The toolbar's arrangement could not be saved");
    choose("mnuCustomiseToolbar");
    EXPECT_TRUE(BytesOf(store.fileName()).contains("Toolbar=Cut\n"));
}

TEST_F(Toolbar, PassesOverAnArrangementThatItCannotRead)
{
    store.setValue("Toolbar", "Cut Nonsense");
    open();
    EXPECT_EQ(keys().size(), 40);
}

} // namespace
