#include "core/timing/retime.h"

#include "core/document/script_edit.h"
#include "core/document/script_time.h"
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
        event.Start = ClampScriptTime(*times.Start);
    if (times.End)
        event.End = ClampScriptTime(*times.End);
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
        for (const std::optional<qint64>& time : {times.Start, times.End})
            if (const auto held = CheckScriptTime(time.value_or(0), row, description); !held)
                return held;
    }

    ScriptEdit edit(script, description);
    for (const int row : rows) {
        const NewTimes& times = plan[row - rows.first];
        if (times.Start || times.End)
            edit.change(row, [&](EventRow& event) { Retime(event, times, codes); });
    }
    return {};
}
