#include "core/audio/syllables.h"

#include "core/base/numbers.h"
#include "core/document/script_edit.h"

#include <algorithm>

namespace {

/// After the first digit.
qsizetype CaretIn(KaraokeCode code)
{
    return std::min(code.numberStart() + 1, code.codeEnd);
}

std::optional<Syllable> FirstFrom(QStringView text, qsizetype position)
{
    for (const Syllable& syllable : KaraokeSyllables(text))
        if (syllable.code.codeStart >= position)
            return syllable;
    return std::nullopt;
}

std::optional<Syllable> LastBefore(QStringView text, qsizetype position)
{
    std::optional<Syllable> last;
    for (const Syllable& syllable : KaraokeSyllables(text))
        if (syllable.code.codeStart < position)
            last = syllable;
    return last;
}

std::optional<qsizetype> CaretIn(const std::optional<Syllable>& syllable)
{
    return syllable ? std::optional(CaretIn(syllable->code)) : std::nullopt;
}

} // namespace

std::vector<SyllableMark> SyllableMarks(QStringView text, qsizetype caret)
{
    std::vector<SyllableMark> marks;
    for (const Syllable& syllable : KaraokeSyllables(text)) {
        const bool atCaret = caret > syllable.code.codeStart + 1 && caret <= syllable.code.codeEnd;
        if (atCaret && !marks.empty())
            marks.back().atCaret = true;
        marks.push_back({syllable.end, atCaret});
    }
    return marks;
}

qsizetype CaretForPlaying(QStringView text, qsizetype caret)
{
    return InOverrideTF(text, caret) ? caret : CaretIn(FirstFrom(text, 0)).value_or(caret);
}

std::optional<qsizetype> CaretInNextCode(QStringView text, qsizetype caret)
{
    return caret > 0 ? CaretIn(FirstFrom(text, caret - 1)) : std::nullopt;
}

std::optional<qsizetype> CaretInPreviousCode(QStringView text, qsizetype caret)
{
    const auto code = KaraokeCodeAt(text, caret);
    return CaretIn(LastBefore(text, code ? code->codeStart : caret - 1));
}

Result<Syllable> SyllableAt(QStringView text, qsizetype caret)
{
    const auto code = KaraokeCodeAt(text, caret);
    if (!code)
        return Fail("Put the cursor in a karaoke control code", "Not in a karaoke duration");
    const Hundredths start = LastBefore(text, code->codeStart).value_or(Syllable()).end;
    return Syllable{*code, start, ClampToInt(qint64{start} + RoundHalfEven(KaraokeNumber(text, *code)))};
}

void ResetKaraoke(EventRow& row)
{
    row.Text = GenerateKaraoke(row.Text, std::max(row.Dur(), 0));
    row.Effect = KaraokeEffect;
}

void ResetKaraoke(Script& script, RowRange rows)
{
    ScriptEdit edit(script, "Multiple Reset Karaoke");
    for (const int row : rows)
        edit.change(row, [](EventRow& event) { ResetKaraoke(event); });
}
