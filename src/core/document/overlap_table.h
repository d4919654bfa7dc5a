#pragma once

#include "core/document/event_row.h"

#include <QHash>

#include <optional>
#include <span>
#include <vector>

/// What the overlap analysis knows of one row.
struct OverlapInfo {
    bool IsDialogue = false; ///< Only Dialogue events overlap.
    Hundredths StartTime = 0;
    Hundredths EndTime = 0;
    int place =
        0; ///< Shared by the rows that are drawn at the same place; 0 for one with a place of its own.
    int OverlapCount = 0;
    int CollisionCount = 0;
};

/// For each row, how many Dialogue events are on screen with it (overlaps), and how many of those would be
/// drawn over it (collisions: same style, no margin of their own, no alignment code). Only the counts are
/// kept, so that memory stays linear however many rows overlap.
class OverlapTable {
public:
    void RebuildOverlapTable(std::span<const EventRow> events);

    /// Follows one splice of the script at the cost of a pass for each row in it: `removed` rows at `row`
    /// made way for `added`.
    void UpdateRowOverlaps(int row, int removed, std::span<const EventRow> added);

    /// Follows a splice as the above, but leaves the counts to CountOverlaps, which must come before they
    /// are read again: for many rows, that is quicker than a rebuild, which reads every row afresh.
    void describeRows(int row, int removed, std::span<const EventRow> added);
    void CountOverlaps();

    [[nodiscard]] const OverlapInfo& operator[](int row) const { return entries_[row]; }

    [[nodiscard]] bool overlap(int row, int other) const;
    [[nodiscard]] bool collide(int row, int other) const;

    /// In row order; each costs a pass over the script.
    [[nodiscard]] std::vector<int> OverlapRows(int row) const;
    [[nodiscard]] std::vector<int> CollisionRows(int row) const;

private:
    OverlapInfo describe(const EventRow& event);
    int placeOf(const QString& style);
    void makeRoom(int row, int removed, qsizetype added);
    void sweep(std::span<const int> rows, int OverlapInfo::*count);
    void countPartners(int row, int change);

    std::vector<OverlapInfo> entries_;
    QHash<QString, int> placeOfStyle_;
    std::optional<std::pair<QString, int>> lastStyle_;
};
