#pragma once

#include "core/document/cell_changes.h"
#include "core/document/event_row.h"
#include "core/document/row_range.h"

#include <deque>
#include <functional>
#include <variant>
#include <vector>

/// Exchanges the `count` rows of the script at `row` for `Saved`. Doing that turns it into its own reverse,
/// so one record serves for adding and deleting rows, and for both undo and redo.
struct Splice {
    int row = 0;
    int count = 0;
    std::vector<EventRow> Saved;
};

/// Row `first` + i takes the event that is at `first` + order[i]. Exchanging puts the reverse order in its
/// place.
struct Reordering {
    int first = 0;
    std::vector<int> order;
};

/// Exchanges the script's clock speed for this one.
struct ClockSpeedChange {
    double ClockSpeed = 0;
};

using UndoRecord = std::variant<Splice, CellChanges, Reordering, ClockSpeedChange>;

/// What one command did to the script.
struct UndoStep {
    QString Desc;
    RowRange selectionBefore;
    RowRange selectionAfter;
    std::vector<UndoRecord> records; ///< In the order they were made.
};

/// Gives every Style cell that the record keeps the name that `rename` makes of it.
void RenameStyles(UndoRecord& record, const std::function<void(QString& style)>& rename);

/// How many rows replaying the record changes.
[[nodiscard]] qsizetype RowsOf(const UndoRecord& record);

/// Gives back the room that a record kept for more rows.
void Shrink(UndoRecord& record);

/// What a step holds, in bytes.
[[nodiscard]] size_t MemoryOf(const UndoStep& step);

/// The last hundred steps, as far as they fit in a bound of memory, and how many of them have been undone.
class UndoHistory {
public:
    static constexpr size_t Capacity = 100;

    /// Enough for a hundred steps of a whole-script command on a long script.
    static constexpr size_t DefaultMaxMemory = size_t{256} << 20;

    /// In bytes; the last step recorded is kept whatever it holds.
    explicit UndoHistory(size_t maxMemory = DefaultMaxMemory) : maxMemory_(maxMemory) {}

    /// Drops the steps that could be redone, and the oldest while the history is full.
    void record(UndoStep step);

    /// Null when there is nothing to undo, or to redo.
    [[nodiscard]] const UndoStep* nextUndo() const;
    [[nodiscard]] const UndoStep* nextRedo() const;

    /// Moves over a step, which must be there, and has it replayed.
    void stepBack(const std::function<void(UndoStep&)>& replay);
    void stepForward(const std::function<void(UndoStep&)>& replay);

    /// Every step that can be undone or redone.
    void forEachStep(const std::function<void(UndoStep&)>& visit);

    /// What the steps hold, in bytes.
    [[nodiscard]] size_t memory() const { return memory_; }

private:
    struct Kept {
        UndoStep step;
        size_t memory = 0;
    };

    void replay(Kept& kept, const std::function<void(UndoStep&)>& replay);
    void dropOldest();

    std::deque<Kept> UndoSteps_;
    size_t UndoIndex_ = 0; ///< How many steps are done.
    size_t maxMemory_;
    size_t memory_ = 0;
};
