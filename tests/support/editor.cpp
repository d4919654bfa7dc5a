#include "support/editor.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

QWidget* Keyboard()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

QList<QAction*> ItemsOf(const QList<QAction*>& actions)
{
    QList<QAction*> items;
    for (QAction* action : actions) {
        if (action->menu())
            items += ItemsOf(action->menu()->actions());
        else if (!action->isSeparator())
            items += action;
    }
    return items;
}

} // namespace

Editor::Editor()
{
    settings.UndoEnabled = true;
}

void Editor::open(std::vector<EventRow> events)
{
    window = std::make_unique<frmMain>(settings, script, devices);
    if (!events.empty())
        Load(script, std::move(events));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void Editor::choose(const char* item) const
{
    auto& action = control<QAction>(item);
    EXPECT_TRUE(action.isEnabled()) << item << " is disabled";
    action.trigger();
}

QList<QAction*> MenuItems(const QMainWindow& window)
{
    return ItemsOf(window.menuBar()->actions());
}

void Type(const QString& text)
{
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, Keyboard(), key, character, {});
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Keyboard(), key, modifiers);
}

QString Focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

bool ShowsWholeText(QLineEdit& box)
{
    // A box scrolls its text to keep the caret in sight: from one end of the text to the other, the caret
    // moves less far than the text is wide where some of it is hidden.
    const auto caretAt = [&box](void (QLineEdit::*move)(bool)) {
        (box.*move)(false);
        (void)box.grab(); // Painting scrolls the text.
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    const int shown = caretAt(&QLineEdit::end) - caretAt(&QLineEdit::home);
    return shown >= box.fontMetrics().horizontalAdvance(box.text()) - 1;
}
