#include "core/editing/split_join.h"

#include "core/base/text.h"
#include "core/document/script_edit.h"
#include "core/document/script_time.h"
#include "core/editing/rebreak.h"
#include "core/editing/visible_text.h"
#include "core/textlayout/override_codes.h"

#include <algorithm>
#include <optional>

namespace {

struct Cut {
    QString text;
    qsizetype place = 0; ///< How many characters of the text go to the first half.
    qsizetype share = 0; ///< The first half gets this many parts of the time...
    qsizetype parts = 0; ///< ...out of this many.
};

std::optional<Cut> ChooseCut(const TypedText& typed)
{
    if (typed.caret > 0 && typed.caret < typed.text.size())
        return Cut{typed.text, typed.caret, typed.caret, typed.text.size()};

    const QString text = WithoutLineBreaks(typed.text);
    const VisibleText visible(text);
    qsizetype share = visible.characters.size() / 2;
    if (share == 0)
        return std::nullopt;
    while (share > 1 && !IsBreakCharacter(visible.characters[share - 1]))
        --share;
    if (visible.characters[share].isLowSurrogate())
        ++share;
    return Cut{text, visible.places[share - 1] + 1, share, visible.characters.size()};
}

/// Without the blocks at its end, which would apply to nothing.
QString FirstHalf(const Cut& cut)
{
    QStringView text = TrimTrailingBlanks(QStringView(cut.text).first(cut.place));
    while (text.endsWith(u'}') && text.contains(u'{'))
        text.truncate(text.lastIndexOf(u'{'));
    return TrimTrailingBlanks(text).toString();
}

QString SecondHalf(const Cut& cut, const StyleDef& style)
{
    QString half = OverrideBlock(CodesBetween(style, ApplyOverrideCodes(cut.text, cut.place, style)));
    const QStringView text = TrimLeadingBlanks(QStringView(cut.text).sliced(cut.place));
    const qsizetype blockLength = text.startsWith(u'{') ? text.indexOf(u'}') + 1 : 0;
    return half.append(text.first(blockLength)).append(TrimLeadingBlanks(text.sliced(blockLength)));
}

} // namespace

Result<bool> SplitEvent(Script& script, const TypedText& typed)
{
    if (script.onNewEventRow())
        return false;
    const int row = script.CurrentRow();
    if (script.selection().count() > 1)
        return Fail("Can only split one row at a time", "Split failed");
    if (script.row(row).Type != EventType::Dialogue)
        return Fail("Only Dialogue events can be split", "Split failed");
    const std::optional<Cut> cut = ChooseCut(typed);
    if (!cut)
        return false;

    EventRow first = script.row(row);
    EventRow second = first;
    first.End = ClampScriptTime(first.Start.value() + std::max(first.Dur(), 0) * cut->share / cut->parts);
    first.Text = FirstHalf(*cut);
    second.Start = first.End;
    second.Text = SecondHalf(*cut, typed.style);

    ScriptEdit edit(script, "Row Split");
    edit.set(row, std::move(first));
    edit.insert(row + 1, {std::move(second)});
    return true;
}

Result<void> JoinEvents(Script& script)
{
    if (script.onNewEventRow())
        return {};
    const RowRange rows = script.selection();
    if (rows.count() != 2)
        return Fail("Highlight the two adjacent rows you want to join", "Join two rows");
    EventRow joined = script.row(rows.first);
    const EventRow& lower = script.row(rows.last);
    if (joined.Type != EventType::Dialogue || lower.Type != EventType::Dialogue)
        return Fail("Only Dialogue events can be joined", "Join two rows");

    joined.Text = WithoutLineBreaks(Trimmed(joined.Text) + ' ' + Trimmed(lower.Text));
    joined.Start = std::min(joined.Start.value(), lower.Start.value());
    joined.End = std::max({joined.Start.value(), joined.End.value(), lower.End.value()});

    ScriptEdit edit(script, "Join rows");
    edit.set(rows.first, std::move(joined));
    edit.remove(RowRange::only(rows.last));
    script.setCurrentRow(rows.first);
    return {};
}
