#include "core/timing/shift.h"

#include "core/timing/retime.h"

Result<void> ShiftTimes(Script& script, const Shift& shift)
{
    const auto shifted = [&](int row) {
        NewTimes times;
        if (shift.ends != ShiftedEnds::EndOnly)
            times.Start = qint64{script.row(row).Start.value()} + shift.amount;
        if (shift.ends != ShiftedEnds::StartOnly)
            times.End = qint64{script.row(row).End.value()} + shift.amount;
        return times;
    };
    return RetimeRows(script, "Shift Times", shift.rows, shifted, KaraokeCodes::Keep);
}
