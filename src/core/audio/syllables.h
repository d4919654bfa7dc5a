#pragma once

#include "core/document/row_range.h"
#include "core/styles/karaoke.h"
#include "platform/result.h"

class Script;
struct EventRow;

// Timing the syllables of a karaoke event by ear. A caret is the number of characters in front of it.

/// A line on the waveform, where a syllable ends.
struct SyllableMark {
    Hundredths time = 0;  ///< From the start of the first syllable.
    bool atCaret = false; ///< It begins or ends the syllable whose code holds the caret.

    bool operator==(const SyllableMark&) const = default;
};

[[nodiscard]] std::vector<SyllableMark> SyllableMarks(QStringView text, qsizetype caret);

/// A caret that is in no block goes into the first karaoke code; any other stays.
[[nodiscard]] qsizetype CaretForPlaying(QStringView text, qsizetype caret);

/// The caret moved into the code after it, or before it. Nothing when there is none.
[[nodiscard]] std::optional<qsizetype> CaretInNextCode(QStringView text, qsizetype caret);
[[nodiscard]] std::optional<qsizetype> CaretInPreviousCode(QStringView text, qsizetype caret);

/// The syllable whose code holds the caret.
[[nodiscard]] Result<Syllable> SyllableAt(QStringView text, qsizetype caret);

/// Makes it a karaoke event whose words share its duration.
void ResetKaraoke(EventRow& row);
void ResetKaraoke(Script& script, RowRange rows);
