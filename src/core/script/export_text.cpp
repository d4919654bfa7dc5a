#include "core/script/export_text.h"

#include "core/base/text.h"

namespace {

enum class Gap { Blank, AsTheTextHadIt };

/// Moves the text before `first` from `rest` to `joined`, and puts a blank for what lies up to `end` when the
/// gap asks for one; the blanks around it go.
void JoinAcross(QString& joined, QStringView& rest, qsizetype first, qsizetype end, Gap gap)
{
    joined += rest.first(first);
    const QStringView after = rest.sliced(end);
    const bool blank = gap == Gap::Blank || joined.endsWith(u' ') || after.startsWith(u' ');
    joined.truncate(TrimTrailingBlanks(joined).size());
    if (blank)
        joined += u' ';
    rest = TrimLeadingBlanks(after);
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
        JoinAcross(joined, text, found, found + SoftBreak.size(), Gap::Blank);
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
        JoinAcross(joined, text, open, close + 1, Gap::AsTheTextHadIt);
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
