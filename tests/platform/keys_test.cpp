#include "platform/keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(Keys, GiveTheCodesThatTheSettingsFileHolds)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_Z, Qt::ControlModifier, 90},
        {Qt::Key_9, {}, 57},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_End, Qt::KeypadModifier, 35},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_BracketLeft, {}, 219},
        {Qt::Key_BraceRight, Qt::ShiftModifier, 221},
        {Qt::Key_VolumeUp, {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyOf(QKeyEvent(QEvent::KeyPress, c.key, c.modifiers)), c.code) << c.key;
}

TEST(Keys, TheKeypadIsNoHeldModifier)
{
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(HeldModifiers(event), Qt::ControlModifier);
}
