#include "core/playback/write_back.h"

#include "core/document/script_edit.h"
#include "core/document/script_time.h"

#include <algorithm>

namespace {

void WriteMargin(MarginCell& cell, int before, int after)
{
    if (after != before)
        cell = std::clamp(after, 1, MaxMargin);
}

} // namespace

WriteBack::WriteBack(std::span<const PlayItem> compiled)
{
    compiled_.reserve(compiled.size());
    for (const PlayItem& item : compiled)
        compiled_.push_back({item.Start, item.End, MarginsOf(item)});
}

void WriteBack::apply(Script& script, std::span<const PlayItem> played, double speed) const
{
    ScriptEdit edit(script, "Edit Mode Play Changes");
    for (size_t index = 0; index < played.size(); ++index) {
        const PlayItem& item = played[index];
        const Compiled& before = compiled_[index];
        edit.change(item.GridRow, [&](EventRow& row) {
            row.Marked = item.Mark;
            if (item.Start != before.Start)
                row.Start = ClampScriptTime(qint64{item.Start} + item.lead);
            if (item.End != before.End)
                row.End = ClampScriptTime(item.End);
            WriteMargin(row.MgnL, before.margins.MarginL, item.Layout.Style.MarginL);
            WriteMargin(row.MgnR, before.margins.MarginR, item.Layout.Style.MarginR);
            WriteMargin(row.MgnV, before.margins.MarginV, item.Layout.Style.MarginV);
        });
    }
    edit.setClockSpeed(speed);
    script.markChanged();
}
