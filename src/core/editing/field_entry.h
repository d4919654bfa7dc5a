#pragma once

#include "core/document/row_range.h"
#include "core/editing/time_fields.h"
#include "platform/result.h"

#include <optional>
#include <span>
#include <vector>

class Script;

// Between the edit panel and the script. `typed` is what the panel's fields hold.

/// The duration that karaoke codes are scaled from: 0 for a row without times, or with its End first.
[[nodiscard]] Hundredths StoredDuration(const EventRow& event);

/// The current row as the panel offers it: with the default times where it has none, and without its mark.
[[nodiscard]] EventRow OfferedRow(const Script& script, const Settings& settings);

[[nodiscard]] Result<void> CheckName(QStringView name);

/// The name that a new event at the end of the script is offered: two speakers tend to take turns, so the one
/// before the last, when there is one.
[[nodiscard]] std::optional<QString> TurnTakersName(const Script& script, int newRow);

/// In karaoke timing, the typed row with codes spread over its words, when its text is the first that the row
/// is given and it is not karaoke yet.
[[nodiscard]] std::optional<EventRow> OfferedKaraoke(const EventRow& typed, const EventRow& stored,
                                                     Hundredths duration, const Settings& settings);

/// What a commit of the typed fields makes of the stored row. The three times go in together, with the End
/// after the Start; every other cell stays as it is, so that one that a field cannot show exactly is not
/// rewritten. The type and the effect are always those of the panel, and a name that is refused is not taken.
[[nodiscard]] EventRow CommittedRow(const EventRow& typed, EventRow stored, std::span<const Field> fields,
                                    const Settings& settings);

/// The undo step of Enter in this field while these rows are selected.
[[nodiscard]] QString EntryDescription(Field field, RowRange rows);

/// What Enter does to each of several selected events. A new Start keeps the event's duration; a new End or
/// duration scales its karaoke codes.
void EnterField(EventRow& event, Field field, const EventRow& typed, Hundredths typedDuration,
                const Settings& settings);

/// As `EnterField` for each of these, the Start first, so that a typed End or duration goes with it.
void EnterFields(EventRow& event, std::span<const Field> fields, const EventRow& typed,
                 Hundredths typedDuration, const Settings& settings);

/// What `EnterFields` makes of each selected event, in their order; refused where it would give one of them a
/// time that a script cannot hold.
[[nodiscard]] Result<std::vector<EventRow>> EnteredRows(const Script& script, std::span<const Field> fields,
                                                        const EventRow& typed, Hundredths typedDuration,
                                                        const Settings& settings);
