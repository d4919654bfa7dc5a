#include "core/editing/time_fields.h"

#include "core/document/number_cell.h"
#include "core/settings/settings.h"

#include <algorithm>

namespace {

/// The fields keep their times within those that they show, but for a row that a script gave a later time,
/// which keeps it, and to which a time may be added.
TimeFields Between(const TimeFields& from, qint64 start, qint64 end)
{
    const qint64 latest = std::max(from.start, from.end) > MaxTime ? LatestScriptTime : MaxTime;
    const auto clamp = [latest](qint64 time) {
        return static_cast<Hundredths>(std::clamp<qint64>(time, 0, latest));
    };
    return {clamp(start), clamp(end), clamp(clamp(end) - clamp(start))};
}

TimeFields Lasting(const TimeFields& from, Hundredths start, qint64 duration)
{
    return Between(from, start, start + duration);
}

} // namespace

TimeFields OfferEnd(TimeFields times, Field field, const Settings& settings)
{
    if (field == Field::Start && times.end <= times.start)
        return Lasting(times, times.start, settings.DefEventDur);
    if (field == Field::End && times.end == 0)
        return Lasting(times, times.start, times.duration == 0 ? settings.DefEventDur : times.duration);
    return times;
}

TimeFields StepTime(TimeFields times, Field field, int step, const Settings& settings)
{
    const Hundredths start = times.start + (field == Field::Start ? step : 0);
    const Hundredths end = field == Field::Dur   ? start + times.duration + step
                           : field == Field::End ? times.end + step
                                                 : times.end;
    const bool shortens = (field == Field::Start) == (step > 0);
    const bool tooShort = shortens && end - start < settings.MinDuration;
    const bool tooLong = field == Field::Dur && step > 0 && end - start > MaxDuration;
    if (!tooShort && !tooLong && IsValidTime(start) && IsValidTime(end))
        return Between(times, start, end);
    return field == Field::Dur ? Lasting(times, times.start, times.duration)
                               : Between(times, times.start, times.end);
}

TimeFields SettleTimes(TimeFields times, Field field, const Settings& settings)
{
    const Hundredths wanted = field == Field::Dur ? times.duration : times.end - times.start;
    const Hundredths shortest = field == Field::Start ? 1 : std::max(settings.MinDuration, 0);
    return Lasting(times, times.start, std::max(wanted, shortest));
}
