#pragma once

#include <QString>

#include <optional>

/// Files hold lengths in twips; the program holds pixels.
inline constexpr int TwipsPerPixel = 15;

/// Halves go up: 2.5 gives 3 and -2.5 gives -2. Stops at the limits of an int.
[[nodiscard]] int RoundToLong(double x);

/// Halves go to the even neighbour. Stops at the limits of an int.
[[nodiscard]] int RoundHalfEven(double x);

/// The value, or the limit of an int that it passes.
[[nodiscard]] int ClampToInt(qint64 value);

/// The number that the text begins with, 0 when there is none; always finite. Blanks are ignored, and
/// "&H" and "&O" begin 32 bits in hexadecimal and octal.
[[nodiscard]] double LeadingNumber(QStringView text);

/// The leading number, rounded with RoundHalfEven.
[[nodiscard]] int LeadingInteger(QStringView text);

/// The leading number, halves to even; nothing when it does not fit an int.
[[nodiscard]] std::optional<int> LeadingIntegerIfFits(QStringView text);

/// The digits after a blank, or after "-" for a negative number: how files hold most numbers.
[[nodiscard]] QString SignedForm(qint64 value);

/// How files hold a truth value.
[[nodiscard]] constexpr int StoredFlag(bool value)
{
    return value ? -1 : 0;
}
