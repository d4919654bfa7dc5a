#pragma once

#include "core/document/script_contents.h"

class Script;

// The script's list of the WAVs that it is timed against. Changing it does not mark the script changed.

/// The WAV that was used last, or null.
[[nodiscard]] const WavEntry* CurrentWavEntry(const Script& script);

/// The entry of exactly this path; one at zero when the list has none.
[[nodiscard]] WavEntry WavEntryOf(const Script& script, const QString& path);

[[nodiscard]] bool IsInWavList(const Script& script, const QString& path);

/// Replaces the entry of this path, or appends it, and makes it the current one.
void NoteWav(Script& script, const WavEntry& entry);

/// The time of the WAV, shown at this offset, up to which the entry's greatest End grabbed reaches.
[[nodiscard]] Hundredths TimedPartOf(const WavEntry& entry, Hundredths offset);

/// Makes the entry of a WAV just opened the current one. A path new to the list takes the offset that is
/// shown, so that the entry and the field agree; a known one keeps its own. Returns the entry.
WavEntry NoteOpenedWav(Script& script, const QString& path, Hundredths shownOffset);

/// An offset as its field shows it: with all its hours, and a "-" before a WAV that starts before the script.
/// The least offset of all, whose size no offset holds, shows a hundredth less.
[[nodiscard]] QString OffsetText(Hundredths offset);

/// The offset that such a text shows.
[[nodiscard]] Hundredths ParseOffset(QStringView text);
