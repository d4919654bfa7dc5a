#include "core/document/overlap_table.h"

#include <algorithm>

namespace {

bool HasAlignmentCode(QStringView text)
{
    // The backslash alone is found many characters at a time.
    for (qsizetype at = text.indexOf(u'\\'); at >= 0; at = text.indexOf(u'\\', at + 1))
        if (text.sliced(at + 1).startsWith(u'a'))
            return true;
    return false;
}

bool StandsAtStylesPlace(const EventRow& event)
{
    return event.MgnL.value() == 0 && event.MgnR.value() == 0 && event.MgnV.value() == 0 &&
           !HasAlignmentCode(event.Text);
}

/// Sorts a sequence that is made of a few sorted runs, such as the rows of a script into which rows were
/// pasted, by merging the runs in linear time for each halving of their number; any other by std::sort.
template <typename Less>
void SortRuns(std::vector<int>& items, Less less)
{
    constexpr size_t MostRunsToMerge = 64;
    using Iterator = std::vector<int>::iterator;
    std::vector<Iterator> ends;
    for (auto run = items.begin(); run != items.end();) {
        run = std::is_sorted_until(run, items.end(), less);
        ends.push_back(run);
        if (ends.size() > MostRunsToMerge)
            return std::sort(items.begin(), items.end(), less);
    }
    while (ends.size() > 1) {
        std::vector<Iterator> merged;
        auto begin = items.begin();
        for (size_t run = 0; run + 1 < ends.size(); run += 2) {
            std::inplace_merge(begin, ends[run], ends[run + 1], less);
            begin = merged.emplace_back(ends[run + 1]);
        }
        if (ends.size() % 2 == 1)
            merged.push_back(ends.back());
        ends = std::move(merged);
    }
}

} // namespace

void OverlapTable::RebuildOverlapTable(std::span<const EventRow> events)
{
    entries_.clear();
    placeOfStyle_.clear();
    lastStyle_ = {};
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
    makeRoom(row, removed, std::ssize(added));
    for (const EventRow& event : added) {
        entries_[row] = describe(event);
        countPartners(row++, +1);
    }
}

void OverlapTable::describeRows(int row, int removed, std::span<const EventRow> added)
{
    makeRoom(row, removed, std::ssize(added));
    for (const EventRow& event : added)
        entries_[row++] = describe(event);
}

void OverlapTable::makeRoom(int row, int removed, qsizetype added)
{
    if (const auto growth = added - removed; growth < 0)
        entries_.erase(entries_.begin() + row, entries_.begin() + row - growth);
    else
        entries_.insert(entries_.begin() + row, growth, {});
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
    if (StandsAtStylesPlace(event))
        info.place = placeOf(event.Style);
    return info;
}

int OverlapTable::placeOf(const QString& style)
{
    // Rows mostly name the style of the row before.
    if (lastStyle_ && style == lastStyle_->first)
        return lastStyle_->second;
    int& place = placeOfStyle_[style];
    if (place == 0)
        place = static_cast<int>(placeOfStyle_.size());
    lastStyle_.emplace(style, place);
    return place;
}

void OverlapTable::CountOverlaps()
{
    for (OverlapInfo& info : entries_)
        info.OverlapCount = info.CollisionCount = 0;

    // By start, and of equal starts the lower row first: then a row overlaps just those later ones that
    // start before its end, also where it has no duration.
    std::vector<int> byStart;
    for (int row = 0; row < std::ssize(entries_); ++row)
        if (entries_[row].IsDialogue)
            byStart.push_back(row);
    SortRuns(byStart, [this](int row, int other) {
        return std::pair(entries_[row].StartTime, -row) < std::pair(entries_[other].StartTime, -other);
    });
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
