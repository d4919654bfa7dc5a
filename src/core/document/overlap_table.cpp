#include "core/document/overlap_table.h"

#include <algorithm>

namespace {

bool StandsAtStylesPlace(const EventRow& event)
{
    return event.MgnL.value() == 0 && event.MgnR.value() == 0 && event.MgnV.value() == 0 &&
           !event.Text.contains(u"\\a");
}

} // namespace

void OverlapTable::RebuildOverlapTable(std::span<const EventRow> events)
{
    entries_.clear();
    placeOfStyle_.clear();
    entries_.reserve(events.size());
    for (const EventRow& event : events)
        entries_.push_back(describe(event));
    CountOverlaps();
}

void OverlapTable::UpdateRowOverlaps(int row, int removed, std::span<const EventRow> added)
{
    for (int gone = row; gone < row + removed; ++gone) {
        countPartners(gone, -1);
        entries_[gone] = {};
    }
    if (const auto growth = std::ssize(added) - removed; growth < 0)
        entries_.erase(entries_.begin() + row, entries_.begin() + row - growth);
    else
        entries_.insert(entries_.begin() + row, growth, {});
    for (const EventRow& event : added) {
        entries_[row] = describe(event);
        countPartners(row++, +1);
    }
}

bool OverlapTable::overlap(int row, int other) const
{
    const OverlapInfo& upper = entries_[std::min(row, other)];
    const OverlapInfo& lower = entries_[std::max(row, other)];
    if (row == other || !upper.IsDialogue || !lower.IsDialogue)
        return false;
    return lower.StartTime > upper.StartTime ? lower.StartTime < upper.EndTime
                                             : upper.StartTime < lower.EndTime;
}

bool OverlapTable::collide(int row, int other) const
{
    return entries_[row].place != 0 && entries_[row].place == entries_[other].place && overlap(row, other);
}

std::vector<int> OverlapTable::OverlapRows(int row) const
{
    std::vector<int> rows;
    for (int other = 0; other < std::ssize(entries_); ++other)
        if (overlap(row, other))
            rows.push_back(other);
    return rows;
}

std::vector<int> OverlapTable::CollisionRows(int row) const
{
    std::vector<int> rows = OverlapRows(row);
    std::erase_if(rows, [&](int other) { return !collide(row, other); });
    return rows;
}

OverlapInfo OverlapTable::describe(const EventRow& event)
{
    if (event.Type != EventType::Dialogue)
        return {};
    OverlapInfo info{.IsDialogue = true, .StartTime = event.Start.value(), .EndTime = event.End.value()};
    if (StandsAtStylesPlace(event)) {
        int& place = placeOfStyle_[event.Style];
        if (place == 0)
            place = static_cast<int>(placeOfStyle_.size());
        info.place = place;
    }
    return info;
}

void OverlapTable::CountOverlaps()
{
    // By start, and of equal starts the lower row first: then a row overlaps just those later ones that
    // start before its end, also where it has no duration.
    std::vector<int> byStart;
    for (int row = 0; row < std::ssize(entries_); ++row)
        if (entries_[row].IsDialogue)
            byStart.push_back(row);
    const auto order = [this](int row) { return std::pair(entries_[row].StartTime, -row); };
    if (!std::ranges::is_sorted(byStart, {}, order))
        std::ranges::sort(byStart, {}, order);
    sweep(byStart, &OverlapInfo::OverlapCount);

    std::vector<std::vector<int>> rowsAtPlace(placeOfStyle_.size());
    for (const int row : byStart)
        if (const int place = entries_[row].place; place != 0)
            rowsAtPlace[place - 1].push_back(row);
    for (const auto& rows : rowsAtPlace)
        sweep(rows, &OverlapInfo::CollisionCount);
}

void OverlapTable::sweep(std::span<const int> rows, int OverlapInfo::*count)
{
    std::vector<Hundredths> starts;
    starts.reserve(rows.size());
    for (const int row : rows)
        starts.push_back(entries_[row].StartTime);

    std::vector<int> endingBefore(rows.size() + 1);
    int running = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        OverlapInfo& info = entries_[rows[i]];
        const auto next = starts.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        const bool alone = next == starts.end() || *next >= info.EndTime;
        const auto later = alone ? 0 : std::lower_bound(next, starts.end(), info.EndTime) - next;
        running -= endingBefore[i];
        info.*count = running + static_cast<int>(later);
        ++running;
        ++endingBefore[i + 1 + later];
    }
}

void OverlapTable::countPartners(int row, int change)
{
    if (!entries_[row].IsDialogue)
        return;
    for (const int other : OverlapRows(row)) {
        const int collisions = collide(row, other) ? change : 0;
        for (const int partner : {row, other}) {
            entries_[partner].OverlapCount += change;
            entries_[partner].CollisionCount += collisions;
        }
    }
}
