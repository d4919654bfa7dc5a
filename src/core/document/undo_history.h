#pragma once

#include "core/document/event_row.h"
#include "core/document/row_range.h"

#include <deque>
#include <vector>

/// Exchanges the `count` rows of the script at `row` for `Saved`. Doing that turns it into its own reverse,
/// so one record serves for adding, deleting and changing rows, and for both undo and redo.
struct Splice {
    int row = 0;
    int count = 0;
    std::vector<EventRow> Saved;
};

/// What one command did to the rows.
struct UndoStep {
    QString Desc;
    RowRange selectionBefore;
    RowRange selectionAfter;
    std::vector<Splice> splices; ///< In the order they were made.
};

/// The last hundred steps, and how many of them have been undone.
class UndoHistory {
public:
    static constexpr size_t Capacity = 100;

    /// Drops the steps that could be redone, and the oldest when the history is full.
    void record(UndoStep step);

    /// Null when there is nothing to undo, or to redo.
    [[nodiscard]] const UndoStep* nextUndo() const;
    [[nodiscard]] const UndoStep* nextRedo() const;

    /// Moves over a step, which must be there, and hands it out to be replayed.
    UndoStep& stepBack() { return UndoSteps_[--UndoIndex_]; }
    UndoStep& stepForward() { return UndoSteps_[UndoIndex_++]; }

private:
    std::deque<UndoStep> UndoSteps_;
    size_t UndoIndex_ = 0; ///< How many steps are done.
};
