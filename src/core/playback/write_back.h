#pragma once

#include "core/compiler/placement.h"

#include <span>
#include <vector>

class Script;

/// Remembers the items as they were compiled, so that only what a run changed is written into the script.
class WriteBack {
public:
    explicit WriteBack(std::span<const PlayItem> compiled);

    /// The marks, times and margins of the same items after the run, and the clock's speed, as one undo step.
    void apply(Script& script, std::span<const PlayItem> played, double speed) const;

private:
    struct Compiled {
        Hundredths Start;
        Hundredths End;
        Margins margins;
    };

    std::vector<Compiled> compiled_;
};
