#pragma once

#include "core/document/script.h"

#include <functional>
#include <optional>

/// The times that a row is to get, in hundredths; one that is left out stays as it is.
struct NewTimes {
    std::optional<qint64> Start;
    std::optional<qint64> End;
};

/// Asked once for each row, in order, before any row changes.
using Retiming = std::function<NewTimes(int row)>;

enum class KaraokeCodes { Rescale, Keep };

/// Re-times the events among `rows` as one undo step. Times stop at zero. Refuses, with the description as
/// the title and nothing changed, when one would be later than a script can hold.
[[nodiscard]] Result<void> RetimeRows(Script& script, const QString& description, RowRange rows,
                                      const Retiming& retiming, KaraokeCodes codes = KaraokeCodes::Rescale);
