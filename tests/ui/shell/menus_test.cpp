#include "support/editor.h"
#include "support/recorded_processes.h"
#include "ui/grid/edit_panel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>

using Menus = EditorTest;

namespace {

/// Items that go back through the changes, and so drop what is typed.
const QSet<QString> Dropping = {"mnuUndo", "mnuRedo"};

/// A main window on two events, with a Duration typed over and a Text typed into the row, and nothing
/// entered.
struct TypedEditor : Editor {
    explicit TypedEditor(bool onNewEventRow)
    {
        RecordedProcesses::installIn(devices);
        dialogs.cancelUnexpected();
        open({Dialogue(100, 300, "one"), Dialogue(400, 500, "two")});
        row = onNewEventRow ? 2 : 0;
        script.setCurrentRow(row);
        control<QLineEdit>("mskDur").setText("00:03.00");
        control<EditPanel>("Frame1").txtText().setText("typed");
        entered = control<EditPanel>("Frame1").typedRow();
        entered.End = entered.Start.value() + 300; // as Enter in the Duration field makes it
    }

    /// What the row held when the first command changed the rows.
    [[nodiscard]] std::optional<EventRow> rowAtFirstChange(QAction& item)
    {
        std::optional<EventRow> seen;
        const QMetaObject::Connection watch = QObject::connect(&script, &Script::rowsChanged, [&] {
            if (!seen)
                seen = script.row(row);
        });
        item.trigger();
        QObject::disconnect(watch);
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window.get())
                other->close();
        }
        return seen;
    }

    int row = 0;
    EventRow entered;
};

QList<bool> Ticks(const QMainWindow& window)
{
    QList<bool> ticks;
    for (const QAction* item : MenuItems(window))
        ticks += item->isChecked();
    return ticks;
}

} // namespace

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

TEST(MenuItems, EnterWhatIsTypedBeforeTheyRun)
{
    QStringList names;
    {
        const TypedEditor editor(false);
        for (const QAction* item : MenuItems(*editor.window))
            names += item->objectName();
    }
    for (const bool onNewEventRow : {false, true}) {
        for (const QString& name : names) {
            TypedEditor editor(onNewEventRow);
            auto& item = editor.control<QAction>(qPrintable(name));
            if (!item.isEnabled() || Dropping.contains(name))
                continue;
            EXPECT_EQ(editor.rowAtFirstChange(item), editor.entered)
                << name.toStdString() << (onNewEventRow ? " on the new-event row" : "");
        }
    }
}

TEST(MenuItems, RunNotWhereWhatIsTypedCannotBeEntered)
{
    QStringList names;
    {
        const TypedEditor editor(false);
        for (const QAction* item : MenuItems(*editor.window))
            names += item->objectName();
    }
    for (const QString& name : names) {
        Editor editor;
        RecordedProcesses::installIn(editor.devices);
        editor.dialogs.cancelUnexpected();
        editor.open({Dialogue(100, 300, "one"), Dialogue(400, 500, "two")});
        const std::vector<EventRow> before = editor.script.events();
        auto& item = editor.control<QAction>(qPrintable(name));
        if (!item.isEnabled() || Dropping.contains(name))
            continue;
        // An item group would untick this one before the item that is refused.
        editor.choose("mnuLock");
        const QList<bool> ticks = Ticks(*editor.window);
        auto& nameBox = editor.control<QComboBox>("cmbName");
        nameBox.setEditText("Smith, J.");
        item.trigger();
        EXPECT_EQ(Ticks(*editor.window), ticks) << name.toStdString();
        EXPECT_EQ(editor.script.events(), before) << name.toStdString();
        EXPECT_EQ(editor.script.CurrentRow(), 0) << name.toStdString();
        EXPECT_EQ(nameBox.currentText(), "Smith, J.") << name.toStdString();
        EXPECT_TRUE(editor.window->isVisible()) << name.toStdString();
    }
}

TEST_F(Menus, UndoAndRedoDropWhatIsTyped)
{
    open({Dialogue(100, 300, "one")});
    QLineEdit& text = control<EditPanel>("Frame1").txtText();
    text.setText("entered");
    choose("mnuCopy");
    const struct {
        const char* item;
        const char* stored;
    } cases[] = {{"mnuUndo", "one"}, {"mnuRedo", "entered"}};
    for (const auto& [item, stored] : cases) {
        text.setText("dropped");
        choose(item);
        EXPECT_EQ(script.row(0).Text, stored) << item;
        EXPECT_EQ(text.text(), stored) << item;
    }
}
