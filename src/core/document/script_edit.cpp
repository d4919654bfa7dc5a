#include "core/document/script_edit.h"

ScriptEdit::ScriptEdit(Script& script, const QString& description) : script_(script)
{
    script_.beginEdit(description);
}

ScriptEdit::~ScriptEdit()
{
    script_.endEdit(true);
}

void ScriptEdit::set(int row, EventRow event)
{
    if (row < script_.EventCount()) {
        if (event != script_.row(row))
            script_.changeCells(row, std::move(event));
        return;
    }
    Splice change{.row = row, .count = 0};
    change.Saved.push_back(std::move(event));
    script_.splice(std::move(change));
}

void ScriptEdit::keep(int row)
{
    script_.splice({.row = row, .count = 1, .Saved = {script_.row(row)}});
}

void ScriptEdit::insert(int row, std::vector<EventRow> events)
{
    if (!events.empty())
        script_.splice({.row = row, .count = 0, .Saved = std::move(events)});
}

void ScriptEdit::insertCopies(int row, std::span<const EventRow> events)
{
    if (!events.empty())
        script_.insertCopies(row, events);
}

void ScriptEdit::remove(RowRange rows)
{
    if (!rows.empty())
        script_.splice({.row = rows.first, .count = rows.count()});
}

void ScriptEdit::reorder(int first, std::vector<int> order)
{
    // Only the rows from the first to the last that move are kept.
    int begin = 0;
    int end = static_cast<int>(order.size());
    while (begin < end && order[begin] == begin)
        ++begin;
    if (begin == end)
        return;
    while (order[end - 1] == end - 1)
        --end;
    std::vector<int> moved(order.begin() + begin, order.begin() + end);
    for (int& from : moved)
        from -= begin;
    script_.reorder({.first = first + begin, .order = std::move(moved)});
}

void ScriptEdit::setClockSpeed(double speed)
{
    if (speed != script_.header().ClockSpeed)
        script_.changeClockSpeed(speed);
}
