#include "core/editing/batch_replace.h"

#include "core/document/script_edit.h"
#include "core/editing/replace_text.h"

qint64 ApplyBatchReplace(Script& script, std::span<const ReplacePair> pairs)
{
    qint64 count = 0;
    ScriptEdit edit(script, "Batch Replace");
    for (const int row : script.allEvents()) {
        edit.change(row, [&](EventRow& event) {
            for (const ReplacePair& pair : pairs)
                count += ReplaceUntilGone(event.Text, pair);
        });
    }
    return count;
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
