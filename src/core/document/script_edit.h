#pragma once

#include "core/document/script.h"

/// The one door through which rows change. When the scope ends, what was changed in it becomes one undo
/// step, the script is marked changed, the overlap counts are brought up to date and the view is told.
/// A scope that changed nothing leaves no trace; one opened inside another is part of the outer one.
/// There is no rolling back: a command checks all that it may refuse before it changes the first row.
class ScriptEdit {
public:
    /// The description is what the Undo and Redo menu items show.
    ScriptEdit(Script& script, const QString& description);
    ~ScriptEdit();
    Q_DISABLE_COPY_MOVE(ScriptEdit)

    /// Setting the new-event row appends an event. Setting an event to what it holds is no change.
    void set(int row, EventRow event);

    /// Sets the row to what `modify` makes of a copy of it.
    template <std::invocable<EventRow&> Modify>
    void change(int row, Modify&& modify)
    {
        EventRow event = script_.row(row);
        modify(event);
        set(row, std::move(event));
    }

    /// Makes a step of an event as it stands, for a command that changes only the edit panel: undoing the
    /// step shows the event again.
    void keep(int row);

    /// Each of these moves all the rows below, so hand over a run of rows in one call.
    void insert(int row, std::vector<EventRow> events);
    void insertCopies(int row, std::span<const EventRow> events);
    void remove(RowRange rows);

    /// Row `first` + i takes the event that is at `first` + order[i]; `order` holds each of 0 to its size
    /// less 1 once.
    void reorder(int first, std::vector<int> order);

    /// The speed of the script's clock, in percent.
    void setClockSpeed(double speed);

private:
    Script& script_;
};
