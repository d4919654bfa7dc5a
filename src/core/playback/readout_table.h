#pragma once

#include "core/settings/settings.h"

#include <array>

enum class Readout { Clock, EventClock, Speed, Offset, Preview };

/// The settings of one readout of edit-mode playback, and the key that moves it while paused.
struct ReadoutEntry {
    Readout readout;
    bool Settings::*shown;
    OverlayItem Settings::*overlay;
    char key;
    const char* offer; ///< In the main help line.
    const char* help;
};

/// In the order of the enumeration.
inline constexpr std::array<ReadoutEntry, 5> ReadoutTable = {{
    {Readout::Clock, &Settings::ClockTF, &Settings::ClockOverlay, 'C', "C=Clcks ",
     "+,- keys change time. (Ctrl+) Cursor keys to move. Press C when done"},
    {Readout::EventClock, &Settings::EventClockTF, &Settings::EventClockOverlay, 'E', "E=EvntClck ",
     "(Ctrl+) Cursor keys to move. Press E when done"},
    {Readout::Speed, &Settings::SpeedTF, &Settings::SpeedOverlay, 'S', "S=Speed ",
     "(Ctrl+) Cursor keys to move. Press S when done"},
    {Readout::Offset, &Settings::OffsetTF, &Settings::OffsetOverlay, 'O', "O=Offst ",
     "(Ctrl+) Cursor keys to move. Press O when done"},
    {Readout::Preview, &Settings::PlayPrevTF, &Settings::PlayPrevOverlay, 'V', "V=prView ",
     "(Ctrl+) up/down cursor keys to move. Press V when done"},
}};

[[nodiscard]] constexpr const ReadoutEntry& EntryOf(Readout readout)
{
    return ReadoutTable[static_cast<size_t>(readout)];
}
