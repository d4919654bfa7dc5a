#include "core/timing/timer_speed.h"

#include "core/document/script_edit.h"
#include "core/timing/retime.h"

#include <algorithm>
#include <cmath>

namespace {

/// What a speed makes of a time.
class Stretch {
public:
    Stretch(const Script& script, double speed, Scope scope)
        : speed_(speed),
          rounding_(scope == Scope::AllRows ? 0.5 : 0),
          pivot_(PivotOf(script, scope))
    {
    }

    static Hundredths PivotOf(const Script& script, Scope scope)
    {
        return scope == Scope::AllRows ? 0 : script.row(script.CurrentRow()).Start.value();
    }

    qint64 operator()(Hundredths time) const { return pivot_ + scaled(time) - scaled(pivot_); }

private:
    [[nodiscard]] qint64 scaled(Hundredths time) const
    {
        return static_cast<qint64>(std::floor(time * RealTimeSpeed / speed_ + rounding_));
    }

    double speed_;
    double rounding_; ///< The whole script rounds to the nearest hundredth, selected rows round down.
    Hundredths pivot_;
};

Hundredths LastEnd(const Script& script, Scope scope)
{
    Hundredths last = 0;
    for (const int row : RowsInScope(script, scope))
        last = std::max(last, script.row(row).End.value());
    return last;
}

} // namespace

int SpeedPlaces(const Script& script)
{
    const double inForce = EffectiveSpeed(script.header().ClockSpeed);
    return static_cast<int>(QString::number(std::floor(std::max(inForce, MaxSpeed)), 'f', 0).size());
}

void SetClockSpeed(Script& script, double speed)
{
    if (EffectiveSpeed(speed) != EffectiveSpeed(script.header().ClockSpeed))
        ScriptEdit(script, "Timer Speed").setClockSpeed(speed);
}

Result<void> ApplyTimerSpeed(Script& script, double speed, Scope scope)
{
    // The speed is in the times now. Undoing gives back both, or the times would play at the wrong speed.
    const QString description = "Apply Timer Speed";
    ScriptEdit edit(script, description);
    if (speed == RealTimeSpeed) {
        edit.setClockSpeed(RealTimeSpeed);
        return Fail("Timer Speed is already 100.0000%", "Apply timer speed");
    }
    const Stretch stretch(script, speed, scope);
    const auto stretched = [&](int row) {
        return NewTimes{stretch(script.row(row).Start.value()), stretch(script.row(row).End.value())};
    };
    return RetimeRows(script, description, RowsInScope(script, scope), stretched).map([&edit] {
        edit.setClockSpeed(RealTimeSpeed);
    });
}

double RampOfSpeed(const Script& script, double speed)
{
    const Hundredths last = LastEnd(script, Scope::AllRows);
    return (last * RealTimeSpeed / speed - last) / OneSecond;
}

Result<std::optional<double>> SpeedForRamp(const Script& script, double seconds, Scope scope)
{
    const Hundredths last = LastEnd(script, scope);
    const double length = last - Stretch::PivotOf(script, scope);
    const double ramp = seconds * OneSecond;
    if (length <= 0 || length + ramp <= 0)
        return std::nullopt;

    const double exact = length * RealTimeSpeed / (length + ramp);
    const int places = SpeedPlaces(script);
    if (exact < 2 * SpeedStep || exact > std::pow(10.0, places) - 2 * SpeedStep)
        return Fail(QString("That ramp time needs a timer speed outside 000.0001% to %1.9999%")
                        .arg(QString(places, u'9')),
                    "Ramp Time");

    // The nearest speed that can be typed may miss by a hundredth where its neighbour does not.
    constexpr double stepsPerPercent = 10'000;
    const double nearest = std::round(exact * stepsPerPercent);
    for (const double steps : {nearest, nearest - 1, nearest + 1}) {
        if (Stretch(script, steps / stepsPerPercent, scope)(last) == std::llround(last + ramp))
            return steps / stepsPerPercent;
    }
    return nearest / stepsPerPercent;
}
