#include "core/editing/batch_replace.h"

#include "core/document/script_edit.h"
#include "core/editing/replace_text.h"

BatchReplaced ApplyBatchReplace(Script& script, std::span<const ReplacePair> pairs)
{
    BatchReplaced replaced;
    std::vector<int> unsettledRows(pairs.size());
    ScriptEdit edit(script, "Batch Replace");
    for (const int row : script.allEvents()) {
        edit.change(row, [&](EventRow& event) {
            for (size_t pair = 0; pair < pairs.size(); ++pair) {
                if (const auto count = ReplaceUntilGone(event.Text, pairs[pair]))
                    replaced.replacements += *count;
                else
                    ++unsettledRows[pair];
            }
        });
    }
    for (size_t pair = 0; pair < pairs.size(); ++pair) {
        if (unsettledRows[pair] > 0)
            replaced.unsettled.push_back({pairs[pair], unsettledRows[pair]});
    }
    return replaced;
}

Result<void> CheckReplacePair(const ReplacePair& pair)
{
    const Qt::CaseSensitivity sensitivity = Sensitivity(pair.MatchCase);
    if (pair.Replace.compare(pair.Find, sensitivity) == 0) {
        return Fail(pair.MatchCase
                        ? "Case-sensitive Search string is identical to case-sensitive replace string"
                        : "Case-insensitive Search string is identical to case-insensitive replace string",
                    {}, Severity::Plain);
    }
    if (pair.Replace.contains(pair.Find, sensitivity)) {
        return Fail(
            "Replacement text contains the Search text, which would cause an infinite replacement loop", {},
            Severity::Plain);
    }
    return {};
}

QString DescribeReplacePair(const ReplacePair& pair)
{
    constexpr int columnWidth = 14;
    const auto column = [](const QString& text) -> QString {
        return '[' + QString(text + ']').leftJustified(columnWidth, u' ', true);
    };
    return column(pair.Find) + " --> " + column(pair.Replace) + (pair.MatchCase ? " Case" : "") +
           (pair.WholeField ? " Ent" : "");
}
