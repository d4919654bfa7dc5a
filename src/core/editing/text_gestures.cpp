#include "core/editing/text_gestures.h"

#include "core/base/numbers.h"
#include "core/base/text.h"

namespace {

constexpr qsizetype BreakLength = 2;

bool IsBreakAt(QStringView text, qsizetype at)
{
    return text.mid(at).startsWith(u"\\n", Qt::CaseInsensitive);
}

QString Joined(QStringView left, QStringView between, QStringView right)
{
    return TrimTrailingBlanks(left).toString().append(between).append(TrimLeadingBlanks(right));
}

TextAndCaret RemoveBreak(QStringView text, qsizetype at)
{
    const QStringView left = text.first(at);
    const QStringView right = TrimLeadingBlanks(text.sliced(at + BreakLength));
    const bool besideAnother = left.endsWith(u"\\n") || right.startsWith(u"\\n");
    return {Joined(left, besideAnother ? u"" : u" ", right), at};
}

/// The last code that opens in `text`, if it also closes there.
std::optional<KaraokeCode> LastCodeIn(QStringView text)
{
    const qsizetype start = text.lastIndexOf(KaraokeOpening);
    const qsizetype end = start < 0 ? -1 : text.indexOf(u'}', start);
    return end < 0 ? std::nullopt : std::optional(KaraokeCode{start, end});
}

QString MergeSyllable(const QString& text, KaraokeCode code)
{
    QString before = text.first(code.codeStart);
    if (const auto previous = LastCodeIn(before)) {
        const double sum = KaraokeNumber(text, *previous) + RoundHalfEven(KaraokeNumber(text, code));
        before = WithKaraokeNumber(before, *previous, sum);
    }
    const qsizetype otherCodes = QStringView(text).first(code.codeEnd).indexOf(u'\\', code.numberStart());
    return before + (otherCodes < 0 ? text.sliced(code.codeEnd + 1) : u'{' + text.sliced(otherCodes));
}

std::optional<QString> SplitSyllable(const QString& text, qsizetype caret)
{
    const auto code = LastCodeIn(QStringView(text).first(caret));
    const Hundredths whole = code ? RoundHalfEven(KaraokeNumber(text, *code)) : 0;
    if (whole < 2 || caret == text.size())
        return std::nullopt;
    const Hundredths half = whole / 2;
    return WithKaraokeNumber(text.first(caret), *code, half) + FormatKaraokeCode(whole - half) +
           text.sliced(caret);
}

} // namespace

TextAndCaret ToggleLineBreak(const QString& text, qsizetype caret, bool smartWrap)
{
    const QString code = smartWrap ? "\\N" : "\\n";
    if (caret <= BreakLength)
        return {IsBreakAt(text, 0) ? TrimLeadingBlanks(QStringView(text).sliced(BreakLength)).toString()
                                   : code + text};
    for (const qsizetype at : {caret - 1, caret - BreakLength}) {
        if (IsBreakAt(text, at))
            return RemoveBreak(text, at);
    }
    qsizetype wordEnd = caret;
    while (wordEnd < text.size() && !QStringView(u"\"'!?;, .}").contains(text[wordEnd - 1]))
        ++wordEnd;
    return {Joined(text.first(wordEnd), code, text.sliced(wordEnd)), caret};
}

std::optional<QString> MergeOrSplitSyllable(const QString& text, qsizetype caret)
{
    if (!InOverrideTF(text, caret))
        return SplitSyllable(text, caret);
    const auto code = KaraokeCodeAt(text, caret);
    if (!code || code->codeStart == 0)
        return std::nullopt;
    return MergeSyllable(text, *code);
}
