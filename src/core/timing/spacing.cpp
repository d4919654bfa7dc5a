#include "core/timing/spacing.h"

#include "core/timing/retime.h"

#include <algorithm>

namespace {

bool IsComment(const EventRow& event)
{
    return event.Type == EventType::Comment;
}

/// The Start of the first event among `rows` that is not a comment; 0 when there is none.
Hundredths FirstStart(const Script& script, RowRange rows)
{
    for (const int row : rows) {
        if (!IsComment(script.row(row)))
            return script.row(row).Start.value();
    }
    return 0;
}

NewTimes CutOverlap(const EventRow& event, const EventRow& next, const Settings& settings,
                    RemovedOverlaps& counts)
{
    const qint64 cut = qint64{next.Start.value()} - settings.ContinuousInterval;
    if (IsComment(event) || IsComment(next) || cut >= event.End.value())
        return {};
    if (event.Start.value() == next.Start.value() && event.End.value() == next.End.value()) {
        ++counts.ignored;
        return {};
    }
    if (next.End.value() <= event.End.value() || cut <= settings.MinDuration)
        return {};
    if (cut - event.Start.value() <= settings.MinDuration) {
        ++counts.ignored;
        return {};
    }
    ++counts.changed;
    return {.End = cut};
}

} // namespace

Result<void> UseDefaultTimings(Script& script, const Settings& settings)
{
    const qint64 spacing = qint64{settings.DefEventDur} + settings.DefEventInterval;
    return RetimeRows(script, "Use Default Timings", script.allEvents(), [&](int row) {
        const qint64 start = settings.InitialStartTime + row * spacing;
        return NewTimes{start, start + settings.DefEventDur};
    });
}

Result<void> MakeEventsContinuous(Script& script, const Settings& settings, RowRange rows)
{
    return RetimeRows(script, "Make Events Continuous", rows, [&](int row) -> NewTimes {
        const EventRow& event = script.row(row);
        const qint64 next = IsComment(event) ? 0 : FirstStart(script, {row + 1, rows.last});
        if (next == 0)
            return {};
        return {.End = std::max(next - settings.ContinuousInterval,
                                qint64{event.Start.value()} + settings.MinDuration)};
    });
}

Result<RemovedOverlaps> RemoveOverlaps(Script& script, const Settings& settings, RowRange rows)
{
    RemovedOverlaps counts;
    const auto cut = [&](int row) {
        return CutOverlap(script.row(row), script.row(row + 1), settings, counts);
    };
    return RetimeRows(script, "Remove Overlaps", {rows.first, rows.last - 1}, cut).map([&counts] {
        return counts;
    });
}
