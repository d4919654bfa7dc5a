#include "core/audio/grab_times.h"

#include "core/audio/wav_list.h"
#include "core/base/numbers.h"
#include "core/document/script_edit.h"
#include "core/document/script_time.h"
#include "core/settings/settings.h"
#include "core/styles/karaoke.h"

namespace {

/// The part of a WAV that starts before the script has no times of the script: a grab from it would cut the
/// row's times, and scale its karaoke codes, to a length that the user did not choose.
Result<void> CheckInScript(qint64 start, int row)
{
    if (start >= 0)
        return {};
    return Fail(
        QString("This would give row %1 the time %2, before 0:00:00.00, the earliest time that a script "
                "can hold.\rNo times were changed.")
            .arg(row + 1)
            .arg(OffsetText(ClampToInt(start))),
        "Grab Times");
}

} // namespace

Result<GrabbedTimes> TimesOfSelection(WavSpan selection, Hundredths offset, int row, const Settings& settings)
{
    const qint64 start = qint64{selection.start} + offset;
    const qint64 duration = selection.end < selection.start ? settings.MinDuration : selection.duration();
    if (const auto inScript = CheckInScript(start, row); !inScript)
        return Fail(inScript.error());
    if (const auto held = CheckScriptTime(start + duration, row, "Grab Times"); !held)
        return Fail(held.error());
    return GrabbedTimes{ClampScriptTime(start), ClampScriptTime(start + duration)};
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
