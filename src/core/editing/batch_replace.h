#pragma once

#include "core/document/script.h"
#include "core/editing/replace_text.h"
#include "core/settings/settings.h"

#include <optional>
#include <span>
#include <vector>

/// A pair that would have made some rows too long, and left them as they were before it.
struct UnsettledPair {
    ReplacePair pair;
    int rows = 0;
};

struct BatchReplaced {
    qint64 replacements = 0;
    std::vector<UnsettledPair> unsettled; ///< In the order of the pairs.
};

/// Applies the pairs, in their order, to the Text of every event, a slice at a time. It works on a copy of
/// the texts, and the script changes only when the finished run is put into it, so a run that is dropped
/// leaves the script as it was. Nothing else may change the script in between.
class BatchReplacing final : public SlicedWork {
public:
    BatchReplacing(const Script& script, std::span<const ReplacePair> pairs);

    bool advance(const TimeUp& timeUp) override;
    /// By rows, and within a row by pairs.
    [[nodiscard]] double done() const override;

    /// Puts the run, once done, into the script as one undo step.
    BatchReplaced finish(Script& script);

private:
    std::vector<ReplacePair> pairs_;
    std::vector<QString> texts_; ///< By row.
    size_t row_ = 0;
    size_t pair_ = 0;
    std::optional<ReplacingUntilGone> replacing_; ///< Of that pair in that row.
    qint64 replacements_ = 0;
    std::vector<int> unsettledRows_; ///< By pair.
};

/// The same, done at once.
BatchReplaced ApplyBatchReplace(Script& script, std::span<const ReplacePair> pairs);

/// Refuses a pair whose replacement is, or holds, its search text.
[[nodiscard]] Result<void> CheckReplacePair(const ReplacePair& pair);

/// The pair as a line of a list in a fixed-pitch font.
[[nodiscard]] QString DescribeReplacePair(const ReplacePair& pair);
