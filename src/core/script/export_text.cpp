#include "core/script/export_text.h"

#include "core/base/text.h"

namespace {

/// Moves the text before `first` from `rest` to `joined`, and puts one blank for what lies up to `end`.
void JoinAcross(QString& joined, QStringView& rest, qsizetype first, qsizetype end)
{
    joined += rest.first(first);
    joined.truncate(TrimTrailingBlanks(joined).size());
    joined += u' ';
    rest = TrimLeadingBlanks(rest.sliced(end));
}

constexpr QStringView SoftBreak = u"\\n";

} // namespace

bool IsMovieEtc(const EventRow& event)
{
    return event.Type == EventType::Movie || event.Type == EventType::Sound ||
           event.Type == EventType::Command;
}

QString WithoutSoftBreaks(QStringView text)
{
    QString joined;
    for (qsizetype found = text.indexOf(SoftBreak); found >= 0; found = text.indexOf(SoftBreak))
        JoinAcross(joined, text, found, found + SoftBreak.size());
    return joined.append(text);
}

QString WithoutOverrideBlocks(QStringView text)
{
    QString joined;
    while (true) {
        const qsizetype open = text.indexOf(u'{');
        const qsizetype close = text.indexOf(u'}');
        if (open < 0 || close < open)
            return joined.append(text);
        JoinAcross(joined, text, open, close + 1);
    }
}

std::vector<QStringView> SplitAtBreaks(QStringView text)
{
    return text.tokenize(SoftBreak, Qt::CaseInsensitive).toContainer<std::vector<QStringView>>();
}

QString ProposedExportName(const QString& scriptPath)
{
    if (scriptPath.endsWith(".txt", Qt::CaseInsensitive))
        return scriptPath;
    return scriptPath.first(scriptPath.lastIndexOf(u'.') + 1) + "txt";
}
