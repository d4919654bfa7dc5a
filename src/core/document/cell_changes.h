#pragma once

#include "core/document/event_row.h"

#include <cstdint>
#include <functional>
#include <vector>

/// The cells that a command changed, row by row down the script, with what they held. Exchanging them with
/// the script's cells turns the record into its own reverse. A command over the whole script changes a time
/// or two of each row, so only the changed cells are kept, and their numbers in a few bytes each.
class CellChanges {
public:
    /// Keeps the cells in which `before`, the row's event, differs from `after`. Keeps nothing, and answers
    /// false, for a row that is not below the last one kept.
    bool add(int row, const EventRow& before, const EventRow& after);

    /// Tells `exchanged` of each row once its cells are exchanged.
    void exchange(std::vector<EventRow>& rows, const std::function<void(int row)>& exchanged);

    /// Gives every Style cell kept the name that `rename` makes of it.
    void renameStyles(const std::function<void(QString& style)>& rename);

    /// How many rows have cells kept.
    [[nodiscard]] int rows() const { return rows_; }

    /// What the record holds, in bytes.
    [[nodiscard]] size_t memory() const;

    /// Gives back the room kept for more rows.
    void shrink();

    /// What cells hold, in the order of the rows and their cells.
    struct Packed {
        std::vector<std::uint8_t>
            numbers;                ///< For each row: how far below the last, which cells, their numbers.
        std::vector<QString> texts; ///< The texts, and the spellings of numbers that have their own.
    };

private:
    template <typename VisitCell>
    void rewrite(VisitCell&& visitCell, const std::function<void(int row)>& rowDone);

    Packed packed_;
    int lastRow_ = -1;
    int rows_ = 0;
};
