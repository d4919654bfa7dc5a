#include "core/styles/overrides.h"

#include "core/styles/karaoke.h"
#include "core/textlayout/override_codes.h"

namespace {

/// With its braces; empty when the text begins with none.
QStringView LeadingBlock(QStringView text)
{
    return text.first(text.startsWith(u'{') ? text.indexOf(u'}') + 1 : 0);
}

QString WithAlignmentCode(QString text, const QString& code)
{
    const QStringView block = LeadingBlock(text);
    const QStringView old = block.isEmpty() ? QStringView() : AlignmentCodeIn(block.chopped(1));
    if (old.isNull())
        return OverrideBlock(code) + text;
    return text.replace(old.data() - block.data(), old.size(), code);
}

} // namespace

Result<void> CheckOverridable(QStringView text, TextSelection selection)
{
    const auto refuse = [](const char* advice) {
        return Fail(QString("Cannot apply override within an existing override string!\r") + advice,
                    "Cannot override");
    };
    const QStringView selected = text.sliced(selection.start, selection.length);
    if (selected.contains(u'{') || selected.contains(u'}'))
        return refuse("Highlight only subtitle text!");
    if (InOverrideTF(text, selection.start))
        return refuse("Highlight some subtitle text!");
    return {};
}

QString OverrideSelection(QString text, TextSelection selection, const StyleDef& base, const StyleDef& wanted)
{
    if (const qsizetype end = selection.start + selection.length; end < text.size())
        text.insert(end, OverrideBlock(CodesBetween(wanted, base)));
    text.insert(selection.start, OverrideBlock(CodesBetween(base, wanted)));
    const QString alignment = AlignmentCodeBetween(base, wanted);
    return alignment.isEmpty() ? text : WithAlignmentCode(text, alignment);
}

QString OverrideWholeText(QStringView text, const StyleDef& base, const StyleDef& wanted)
{
    if (!text.startsWith(KaraokeOpening))
        text = text.sliced(LeadingBlock(text).size());
    return OverrideBlock(CodesBetween(base, wanted) + AlignmentCodeBetween(base, wanted)).append(text);
}

QString RemoveOverrides(QStringView text)
{
    const qsizetype lastClose = text.lastIndexOf(u'}');
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'{' && i < lastClose && !text.sliced(i).startsWith(KaraokeOpening))
            i = text.indexOf(u'}', i);
        else
            kept += text[i];
    }
    return kept;
}
