#pragma once

#include "core/audio/wav_span.h"
#include "core/document/event_row.h"
#include "core/document/row_range.h"
#include "platform/result.h"

class Script;
struct Settings;

/// A selection of the WAV as the times of an event.
struct GrabbedTimes {
    Hundredths Start = 0;
    Hundredths End = 0;
};

/// `offset` is the script time of the WAV's first sample. A selection that ends before it starts is given the
/// shortest duration. Refuses times that no event can have, before zero or past the latest, naming `row`, the
/// first to be given them.
[[nodiscard]] Result<GrabbedTimes> TimesOfSelection(WavSpan selection, Hundredths offset, int row,
                                                    const Settings& settings);

/// The event at these times, with its karaoke codes scaled from the duration of `stored`.
[[nodiscard]] EventRow WithGrabbedTimes(EventRow event, const EventRow& stored, GrabbedTimes times);

/// Gives every one of the rows these times.
void GrabTimes(Script& script, RowRange rows, GrabbedTimes times);
