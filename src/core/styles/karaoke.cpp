#include "core/styles/karaoke.h"

#include "core/base/numbers.h"

#include <algorithm>

namespace {

constexpr Hundredths ShortestSteppedSyllable = 5;

/// The first closed code from this position on.
std::optional<KaraokeCode> NextCode(QStringView text, qsizetype from)
{
    const qsizetype open = text.indexOf(KaraokeOpening, from);
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
    return close < 0 ? std::nullopt : std::optional(KaraokeCode{open, close});
}

bool HasBody(KaraokeCode code)
{
    return code.codeEnd > code.numberStart();
}

/// The body up to the next override code between the same braces.
QStringView NumberText(QStringView text, KaraokeCode code)
{
    const QStringView body = text.sliced(code.numberStart(), code.codeEnd - code.numberStart());
    return body.left(body.indexOf(u'\\'));
}

/// A word with the space or the line break that ends it.
struct Piece {
    qsizetype length = 0;
    qsizetype weight = 0; ///< A line break counts as one character.
};

/// Nothing for the last word. A space inside a block, as in a font's name, ends no word: a code put there
/// would break the block.
std::optional<Piece> FirstPiece(QStringView text, bool mayHoldBlocks)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ')
            return Piece{i + 1, i + 1};
        if (text.sliced(i).startsWith(u"\\n", Qt::CaseInsensitive))
            return Piece{i + 2, i + 1};
        if (text[i] == u'{' && mayHoldBlocks) {
            const qsizetype close = text.indexOf(u'}', i);
            mayHoldBlocks = close >= 0;
            i = std::max(i, close);
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Syllable> KaraokeSyllables(QStringView text)
{
    std::vector<Syllable> syllables;
    Hundredths start = 0;
    for (auto code = NextCode(text, 0); code; code = NextCode(text, code->codeEnd)) {
        const Hundredths end = RoundHalfEven(start + KaraokeNumber(text, *code));
        syllables.push_back({*code, start, end});
        start = end;
    }
    return syllables;
}

QString FormatKaraokeCode(Hundredths duration)
{
    return KaraokeOpening + QString::number(duration) + u'}';
}

double KaraokeNumber(QStringView text, KaraokeCode code)
{
    return LeadingNumber(NumberText(text, code));
}

QString WithKaraokeNumber(QString text, KaraokeCode code, double number)
{
    return text.replace(code.numberStart(), NumberText(text, code).size(), QString::number(number, 'g', 15));
}

QString ScaleKaraoke(const QString& text, Hundredths oldDuration, Hundredths newDuration)
{
    std::vector<Syllable> syllables = KaraokeSyllables(text);
    std::erase_if(syllables, [](const Syllable& syllable) { return !HasBody(syllable.code); });
    if (oldDuration == 0 || syllables.empty())
        return text;

    const double ratio = static_cast<double>(newDuration) / oldDuration;
    const QStringView source = text;
    QString scaled;
    qsizetype copied = 0;
    qint64 total = 0;
    for (const Syllable& syllable : syllables) {
        const QStringView number = NumberText(source, syllable.code);
        const qint64 value = &syllable == &syllables.back() ? newDuration - total
                                                            : RoundToLong(LeadingInteger(number) * ratio);
        total += value;
        scaled += source.sliced(copied, syllable.code.numberStart() - copied);
        scaled += QString::number(value);
        copied = syllable.code.numberStart() + number.size();
    }
    return scaled += source.sliced(copied);
}

QString StripKaraoke(QStringView text)
{
    const qsizetype lastClose = text.lastIndexOf(u'}');
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        kept += text[i];
        // Looking at what is kept also finds a code that only a removal has brought together.
        if (i < lastClose && kept.endsWith(KaraokeOpening)) {
            kept.chop(KaraokeOpening.size());
            i = text.indexOf(u'}', i);
        }
    }
    return kept;
}

QString GenerateKaraoke(QStringView text, Hundredths duration)
{
    const QString plain = StripKaraoke(text);
    if (plain.isEmpty())
        return {};
    const double perCharacter = duration / static_cast<double>(plain.size());
    const qsizetype afterBlocks = plain.size() - plain.lastIndexOf(u'}') - 1;

    QString result;
    qint64 total = 0;
    QStringView rest = plain;
    while (const auto piece = FirstPiece(rest, rest.size() > afterBlocks)) {
        const Hundredths share = RoundToLong(perCharacter * static_cast<double>(piece->weight));
        const bool fits = total + share <= duration;
        total = fits ? total + share : duration;
        result += FormatKaraokeCode(fits ? share : 0);
        result += rest.first(piece->length);
        rest = rest.sliced(piece->length);
    }
    if (!rest.isEmpty())
        result += FormatKaraokeCode(ClampToInt(duration - total)).append(rest);
    return result;
}

std::optional<qsizetype> InOverrideTF(QStringView text, qsizetype caret)
{
    const QStringView before = text.left(caret);
    const qsizetype open = before.lastIndexOf(u'{');
    return open > before.lastIndexOf(u'}') ? std::optional(open) : std::nullopt;
}

std::optional<KaraokeCode> KaraokeTimeTF(QStringView text, qsizetype start)
{
    const qsizetype close = text.indexOf(u'}', start);
    if (close < 0)
        return std::nullopt;
    const qsizetype open = text.first(close).indexOf(KaraokeOpening, start, Qt::CaseInsensitive);
    return open < 0 ? std::nullopt : std::optional(KaraokeCode{open, close});
}

std::optional<KaraokeCode> KaraokeCodeAt(QStringView text, qsizetype caret)
{
    const auto open = InOverrideTF(text, caret);
    return open ? KaraokeTimeTF(text, *open) : std::nullopt;
}

std::optional<TextAndCaret> ChangeKaraokeTime(const QString& text, Hundredths step, KaraokeCode code)
{
    const double value = KaraokeNumber(text, code) + step;
    const QStringView before = QStringView(text).first(code.codeStart);
    const qsizetype next = text.indexOf(KaraokeOpening, code.codeEnd);
    const qsizetype previous = before.lastIndexOf(KaraokeOpening);
    if (value < ShortestSteppedSyllable || (next < 0 && previous < 0))
        return std::nullopt;

    const auto neighbour = next >= 0 ? NextCode(text, next) : NextCode(before, previous);
    if (!neighbour || !HasBody(*neighbour))
        return TextAndCaret{WithKaraokeNumber(text, code, value), code.numberStart()};
    const double left = KaraokeNumber(text, *neighbour) - step;
    if (left < ShortestSteppedSyllable)
        return std::nullopt;

    // The later code is rewritten first, so that the earlier one is still where it was found.
    if (next >= 0)
        return TextAndCaret{WithKaraokeNumber(WithKaraokeNumber(text, *neighbour, left), code, value),
                            code.numberStart()};
    const QString stepped = WithKaraokeNumber(text, code, value);
    const QString changed = WithKaraokeNumber(stepped, *neighbour, left);
    return TextAndCaret{changed, code.numberStart() + changed.size() - stepped.size()};
}
