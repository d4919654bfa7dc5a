#include "core/timing/retime.h"

#include "core/document/script_edit.h"
#include "core/styles/karaoke.h"

#include <algorithm>
#include <vector>

namespace {

Hundredths ShownDuration(const EventRow& event)
{
    return event.hasTimes() ? std::max(event.Dur(), 0) : 0;
}

void Retime(EventRow& event, const NewTimes& times, KaraokeCodes codes)
{
    const Hundredths oldDuration = ShownDuration(event);
    if (times.Start)
        event.Start = ClampTime(*times.Start);
    if (times.End)
        event.End = ClampTime(*times.End);
    if (codes == KaraokeCodes::Rescale)
        event.Text = ScaleKaraoke(event.Text, oldDuration, ShownDuration(event));
}

} // namespace

Result<void> RetimeRows(Script& script, const QString& description, RowRange rows, const Retiming& retiming,
                        KaraokeCodes codes)
{
    rows.last = std::min(rows.last, script.EventCount() - 1);

    std::vector<NewTimes> plan;
    plan.reserve(rows.count());
    for (const int row : rows) {
        const NewTimes& times = plan.emplace_back(retiming(row));
        if (times.Start > MaxTime || times.End > MaxTime) {
            return Fail(QString("This would move row %1 past %2, the latest time that a script can hold.\r"
                                "No times were changed.")
                            .arg(row + 1)
                            .arg(FormatTime(MaxTime)),
                        description);
        }
    }

    ScriptEdit edit(script, description);
    for (const int row : rows) {
        const NewTimes& times = plan[row - rows.first];
        if (times.Start || times.End)
            edit.change(row, [&](EventRow& event) { Retime(event, times, codes); });
    }
    return {};
}
