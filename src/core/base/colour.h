#pragma once

#include <QColor>

/// 0x00BBGGRR, or 0x80000000 plus the index of a system colour. Signed, as files hold it.
using Colour = qint32;

inline constexpr Colour Black = 0;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour WindowText = static_cast<Colour>(0x80000008);

/// System colours have fixed values, so that the desktop's theme cannot change a picture.
[[nodiscard]] QColor ToQColor(Colour colour);
[[nodiscard]] Colour ToColour(const QColor& colour);

/// "&H", eight hexadecimal digits and "&". LeadingInteger reads it back.
[[nodiscard]] QString FormatColour(Colour colour);
