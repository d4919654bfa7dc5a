#include "core/script/ramp.h"

#include "core/document/script_edit.h"
#include "core/timing/retime.h"

#include <cmath>

namespace {

/// As RoundToLong, but a steep line takes times far beyond an int before the shift brings them back.
qint64 RoundWide(double x)
{
    return static_cast<qint64>(std::floor(x + 0.5));
}

} // namespace

Result<Ramp> Ramp::through(ReferencePoint first, ReferencePoint second)
{
    if (second.actual < first.actual)
        return Fail("Error: Requested end time < requested start time");
    if (second.actual == first.actual)
        return Fail("Error: Requested duration is zero");
    if (second.inScript < first.inScript)
        return Fail("Error: Script end time < script start time");
    if (second.inScript == first.inScript)
        return Fail("Error: Script duration is zero");
    Ramp ramp;
    ramp.factor_ = static_cast<double>(second.actual - first.actual) / (second.inScript - first.inScript);
    ramp.shift_ = RoundWide(first.inScript * ramp.factor_ - first.actual);
    return ramp;
}

qint64 Ramp::map(Hundredths time) const
{
    return std::max<qint64>(RoundWide(time * factor_) - shift_, 0);
}

Result<void> AutoRampAndShift(Script& script, const Ramp& ramp)
{
    // The new times are real time, so the speed goes back to real time in the same undo step.
    const QString description = "Auto ramp and shift";
    ScriptEdit edit(script, description);
    const auto retimed = RetimeRows(script, description, script.allEvents(), [&](int row) {
        return NewTimes{ramp.map(script.row(row).Start.value()), ramp.map(script.row(row).End.value())};
    });
    if (!retimed)
        return Fail("Error: " + retimed.error().text);
    edit.setClockSpeed(ScriptHeader().ClockSpeed);
    script.markChanged();
    return {};
}
