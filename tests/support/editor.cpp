#include "support/editor.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

QWidget* Keyboard()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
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
