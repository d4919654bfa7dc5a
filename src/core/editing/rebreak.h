#pragma once

#include <QString>

#include <optional>

/// The text with a blank for each "\n" and "\N".
[[nodiscard]] QString WithoutLineBreaks(QString text);

/// Whether a line or an event may end after this character.
[[nodiscard]] bool IsBreakCharacter(QChar character);

/// The trimmed text with up to this many "\n" in place of its own breaks, each at the first break character
/// after an equal share of what is left. Override blocks stay where they are, and take no room.
/// Nothing when there is no break to remove, or no text to break.
[[nodiscard]] std::optional<QString> Rebreak(QStringView text, int breaks);
