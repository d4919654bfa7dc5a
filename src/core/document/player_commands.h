#pragma once

#include "core/base/text.h"

// The texts of the Command events that the player carries out itself, as the editor writes them.
inline constexpr QLatin1StringView PauseCommand("MQL:Pause");
inline constexpr QLatin1StringView WaitForAudioCommand("MQL:Wait for audio trigger");
inline constexpr QLatin1StringView RestartCommand("MQL:Restart");

/// Whether an event's text is this command, in any letter case and between any blanks.
[[nodiscard]] inline bool IsCommand(QStringView text, const QString& command)
{
    return TrimBlanks(text).compare(command, Qt::CaseInsensitive) == 0;
}
