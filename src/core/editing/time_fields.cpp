#include "core/editing/time_fields.h"

#include "core/document/script_time.h"
#include "core/settings/settings.h"

#include <algorithm>

namespace {

TimeFields Between(qint64 start, qint64 end)
{
    return {static_cast<Hundredths>(start), static_cast<Hundredths>(end),
            static_cast<Hundredths>(std::max<qint64>(end - start, 0))};
}

TimeFields Lasting(qint64 start, qint64 duration)
{
    return Between(start, start + duration);
}

} // namespace

TimeFields OfferEnd(TimeFields times, Field field, std::optional<Field> given, const Settings& settings)
{
    if (given == Field::End)
        return times;
    TimeFields offered = times;
    if (field == Field::Start && times.end <= times.start)
        offered = Lasting(times.start, given == Field::Dur ? times.duration : settings.DefEventDur);
    else if (field == Field::End && times.end == 0)
        offered = Lasting(times.start, times.duration == 0 ? settings.DefEventDur : times.duration);
    // An offer is no entry: one that a script cannot hold is not made.
    return offered.end <= LatestScriptTime ? offered : times;
}

TimeFields StepTime(TimeFields times, Field field, int step, Field kept, const Settings& settings)
{
    const bool followsDuration = field == Field::Dur || (field == Field::Start && kept == Field::Dur);
    const qint64 start = qint64{times.start} + (field == Field::Start ? step : 0);
    const qint64 end = followsDuration ? start + times.duration + (field == Field::Dur ? step : 0)
                                       : qint64{times.end} + (field == Field::End ? step : 0);
    const bool shortens = field == Field::Start ? step > 0 && !followsDuration : step < 0;
    const bool tooShort = shortens && end - start < settings.MinDuration;
    const bool tooLong = field == Field::Dur && step > 0 && end - start > MaxDuration;
    if (!tooShort && !tooLong && start >= 0 && end <= LatestScriptTime)
        return Between(start, end);
    return followsDuration ? Lasting(times.start, times.duration) : Between(times.start, times.end);
}

TimeFields SettleTimes(TimeFields times, Field field, const Settings& settings)
{
    const qint64 wanted = field == Field::Dur ? times.duration : qint64{times.end} - times.start;
    const qint64 shortest = field == Field::Start ? 1 : std::max(settings.MinDuration, 0);
    return Lasting(times.start, std::max(wanted, shortest));
}

Result<void> CheckHeld(const EventRow& entered, int row)
{
    return CheckScriptTime(std::max(entered.Start.value(), entered.End.value()), row, {});
}
