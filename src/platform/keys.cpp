#include "platform/keys.h"

#include <QKeyEvent>

#include <span>

namespace {

/// Keys that follow each other in both numberings.
struct KeyRange {
    Qt::Key first;
    int code;
    int count = 1;
};

constexpr KeyRange Keypad[] = {
    {Qt::Key_0, Vk::Numpad0, 10},  {Qt::Key_Asterisk, Vk::Multiply}, {Qt::Key_Plus, Vk::Add},
    {Qt::Key_Minus, Vk::Subtract}, {Qt::Key_Period, Vk::Decimal},    {Qt::Key_Comma, Vk::Decimal},
    {Qt::Key_Slash, Vk::Divide},
};

// clang-format off
constexpr KeyRange Keyboard[] = {
    {Qt::Key_A, 'A', 26}, {Qt::Key_0, '0', 10}, {Qt::Key_F1, Vk::F1, 24},
    {Qt::Key_Backspace, Vk::Backspace}, {Qt::Key_Tab, Vk::Tab}, {Qt::Key_Backtab, Vk::Tab},
    {Qt::Key_Return, Vk::Enter}, {Qt::Key_Enter, Vk::Enter},
    {Qt::Key_Escape, Vk::Escape}, {Qt::Key_Space, Vk::Space},
    {Qt::Key_Shift, Vk::Shift}, {Qt::Key_Control, Vk::Control}, {Qt::Key_Alt, Vk::Alt},
    {Qt::Key_PageUp, Vk::PageUp}, {Qt::Key_PageDown, Vk::PageDown},
    {Qt::Key_End, Vk::End}, {Qt::Key_Home, Vk::Home},
    {Qt::Key_Left, Vk::Left}, {Qt::Key_Up, Vk::Up}, {Qt::Key_Right, Vk::Right}, {Qt::Key_Down, Vk::Down},
    {Qt::Key_Insert, Vk::Insert}, {Qt::Key_Delete, Vk::Delete},
    {Qt::Key_Clear, 12}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},

    // Qt names these keys by the character typed, so each has a second name for when Shift is held.
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},
    {Qt::Key_Equal, Vk::Equals}, {Qt::Key_Plus, Vk::Equals},
    {Qt::Key_Comma, Vk::Comma}, {Qt::Key_Less, Vk::Comma},
    {Qt::Key_Minus, Vk::Minus}, {Qt::Key_Underscore, Vk::Minus},
    {Qt::Key_Period, Vk::Period}, {Qt::Key_Greater, Vk::Period},
    {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, Vk::LeftBracket}, {Qt::Key_BraceLeft, Vk::LeftBracket},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, Vk::RightBracket}, {Qt::Key_BraceRight, Vk::RightBracket},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};
// clang-format on

int CodeIn(std::span<const KeyRange> ranges, int qtKey)
{
    for (const KeyRange& range : ranges) {
        if (qtKey >= range.first && qtKey < range.first + range.count)
            return range.code + (qtKey - range.first);
    }
    return Vk::None;
}

} // namespace

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int onKeypad = modifiers.testFlag(Qt::KeypadModifier) ? CodeIn(Keypad, qtKey) : Vk::None;
    return onKeypad != Vk::None ? onKeypad : CodeIn(Keyboard, qtKey);
}

int VirtualKeyOf(const QKeyEvent& event)
{
    return VirtualKeyOf(event.key(), event.modifiers());
}

Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event)
{
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}
