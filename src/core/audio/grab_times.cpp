#include "core/audio/grab_times.h"

#include "core/document/script_edit.h"
#include "core/settings/settings.h"
#include "core/styles/karaoke.h"

Result<GrabbedTimes> TimesOfSelection(WavSpan selection, Hundredths offset, const Settings& settings)
{
    const qint64 start = qint64{selection.start} + offset;
    const qint64 duration = selection.end < selection.start ? settings.MinDuration : selection.duration();
    if (start + duration > LatestScriptTime)
        return Fail("With this offset the times would pass " + TimeForm::format(LatestScriptTime),
                    "Grab Times");
    return GrabbedTimes{HeldTime(start), HeldTime(start + duration)};
}

EventRow WithGrabbedTimes(EventRow event, const EventRow& stored, GrabbedTimes times)
{
    event.Start = times.Start;
    event.End = times.End;
    event.Text = ScaleKaraoke(event.Text, stored.hasTimes() ? std::max(stored.Dur(), 0) : 0, event.Dur());
    return event;
}

void GrabTimes(Script& script, RowRange rows, GrabbedTimes times)
{
    ScriptEdit edit(script, "Multiple Grab Times");
    for (const int row : rows)
        edit.set(row, WithGrabbedTimes(script.row(row), script.row(row), times));
}
