#include "core/editing/time_fields.h"

#include "core/settings/settings.h"

namespace {

TimeFields Between(qint64 start, qint64 end)
{
    return {ClampTime(start), ClampTime(end), ClampTime(ClampTime(end) - ClampTime(start))};
}

TimeFields Lasting(Hundredths start, qint64 duration)
{
    return Between(start, start + duration);
}

} // namespace

TimeFields OfferEnd(TimeFields times, Field field, const Settings& settings)
{
    if (field == Field::Start && times.end <= times.start)
        return Lasting(times.start, settings.DefEventDur);
    if (field == Field::End && times.end == 0)
        return Lasting(times.start, times.duration == 0 ? settings.DefEventDur : times.duration);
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
        return Between(start, end);
    return field == Field::Dur ? Lasting(times.start, times.duration) : Between(times.start, times.end);
}

TimeFields SettleTimes(TimeFields times, Field field, const Settings& settings)
{
    const Hundredths wanted = field == Field::Dur ? times.duration : times.end - times.start;
    const Hundredths shortest = field == Field::Start ? 1 : std::max(settings.MinDuration, 0);
    return Lasting(times.start, std::max(wanted, shortest));
}
