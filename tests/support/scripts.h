#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"
#include "support/printers.h"

/// A Dialogue event in the default style, as the editor writes one.
[[nodiscard]] EventRow Dialogue(Hundredths start, Hundredths end, const QString& text = "Line");

/// The same with another type.
[[nodiscard]] EventRow Event(EventType type, Hundredths start, Hundredths end, const QString& text);

/// Opens a script of these events.
void Load(Script& script, std::vector<EventRow> events);

/// Events of about 110 bytes each in a file, in time order; every tenth overlaps the next.
[[nodiscard]] std::vector<EventRow> ManyEvents(int count);

/// One column of all the events, as the grid shows it.
[[nodiscard]] QStringList Cells(const Script& script, Column column);

/// The settings of a first start on a screen of 640 by 480.
[[nodiscard]] Settings TestSettings();

/// Batch-replace pairs that grow "PPPPPQQQQQ" tenfold a letter at a time, to 500,000 b and then 500,000 a,
/// and then swap each a through every b: some 250,000,000,000 replacements, hours of work.
[[nodiscard]] std::vector<ReplacePair> GrowAndSwapPairs();
