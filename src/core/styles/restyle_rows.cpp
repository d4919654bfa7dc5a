#include "core/styles/restyle_rows.h"

#include "core/document/script_edit.h"
#include "core/styles/karaoke.h"

#include <algorithm>
#include <functional>

namespace {

struct StepNames {
    const char* oneRow;
    const char* severalRows;
};

bool SeveralSelected(const Script& script)
{
    return script.selection().count() > 1;
}

void RestyleSelection(Script& script, const EventRow& typed, StepNames names,
                      const std::function<void(EventRow&)>& restyle)
{
    ScriptEdit edit(script, SeveralSelected(script) ? names.severalRows : names.oneRow);
    for (const int row : script.selection()) {
        EventRow restyled = row == script.CurrentRow() ? typed : script.row(row);
        restyle(restyled);
        EventRow event = row < script.EventCount() ? script.row(row) : typed;
        event.Text = restyled.Text;
        event.Effect = restyled.Effect;
        edit.set(row, std::move(event));
    }
}

/// Cancelling on several rows passes over what was typed.
const EventRow& RowToCancel(const Script& script, const EventRow& typed)
{
    return SeveralSelected(script) ? script.row(script.CurrentRow()) : typed;
}

void GiveEffect(EventRow& row, const TransitionEffect& effect)
{
    row.Effect = FormatEffect(effect);
    row.Text = effect.kind == EffectKind::Karaoke ? GenerateKaraoke(row.Text, std::max(row.Dur(), 0))
                                                  : StripKaraoke(row.Text);
}

} // namespace

bool SetEffect(Script& script, const EventRow& typed, const TransitionEffect& effect)
{
    if (effect.kind == EffectKind::Karaoke && !SeveralSelected(script) &&
        script.row(script.CurrentRow()).Effect == KaraokeEffect)
        return false;
    RestyleSelection(script, typed, {"Effect Change", "Multiple Effect Changes"},
                     [&](EventRow& row) { GiveEffect(row, effect); });
    return true;
}

void CancelEffect(Script& script, const EventRow& typed)
{
    if (script.onNewEventRow() && StripKaraoke(typed.Text).isEmpty())
        return;
    RestyleSelection(script, RowToCancel(script, typed), {"Effect Cancel", "Multiple Effect Cancels"},
                     [](EventRow& row) { GiveEffect(row, {}); });
}

void SetOverrides(Script& script, const EventRow& typed, TextSelection selection, const StyleDef& base,
                  const StyleDef& wanted)
{
    const bool inPart = selection.length > 0 && !SeveralSelected(script);
    RestyleSelection(script, typed, {"Style Override", "Multiple Style Overrides"}, [&](EventRow& row) {
        row.Text = inPart ? OverrideSelection(row.Text, selection, base, wanted)
                          : OverrideWholeText(row.Text, base, wanted);
    });
}

void CancelOverrides(Script& script, const EventRow& typed)
{
    RestyleSelection(script, RowToCancel(script, typed), {"Override Cancels", "Multiple Override Cancels"},
                     [](EventRow& row) { row.Text = RemoveOverrides(row.Text); });
}
