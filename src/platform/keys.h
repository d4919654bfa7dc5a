#pragma once

#include <Qt>

class QKeyEvent;

/// The virtual-key codes that the program names. Letters and digits are the codes of their capitals ('P'),
/// and the settings file holds the joystick's keys in the same numbers.
namespace Vk {
inline constexpr int None = 0;
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32;
inline constexpr int Shift = 16, Control = 17, Alt = 18;
inline constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Insert = 45, Delete = 46;
inline constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112;
inline constexpr int Equals = 187, Comma = 188, Minus = 189, Period = 190;
inline constexpr int LeftBracket = 219, RightBracket = 221;
} // namespace Vk

/// The code of the key, whether or not Shift is held; Vk::None for a key that has none. Both Enter keys are
/// Vk::Enter. Of the modifiers only the keypad's counts: it tells Vk::Add from Vk::Equals.
[[nodiscard]] int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers = {});
[[nodiscard]] int VirtualKeyOf(const QKeyEvent& event);

/// The modifiers that are held, without the one that only says that the key lies on the keypad.
[[nodiscard]] Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event);
