#include "core/editing/replace_text.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

/// Pairs that feed one another could otherwise double a text until memory runs out.
constexpr qsizetype LongestGrownText = 1'000'000;

bool GrowsTooLong(const ReplacePair& pair, qsizetype length)
{
    return pair.Replace.size() > pair.Find.size() && length > LongestGrownText;
}

bool Occurs(QStringView text, const ReplacePair& pair)
{
    return !pair.Find.isEmpty() && text.contains(pair.Find, Sensitivity(pair.MatchCase));
}

/// Reads each replacement again, with what stands before it, so that each pass finds the first occurrence.
/// Linear in the text and the replacements made; a pair that swaps two letters makes up to (length / 2)² of
/// them.
qint64 Settle(QString& text, const ReplacePair& pair)
{
    const Qt::CaseSensitivity sensitivity = Sensitivity(pair.MatchCase);

    // What is unread lies reversed, so that putting a replacement back costs only its own length.
    std::u16string unread;
    const auto putBack = [&unread](QStringView part) {
        unread.append(std::make_reverse_iterator(part.utf16() + part.size()),
                      std::make_reverse_iterator(part.utf16()));
    };

    const qsizetype first = text.indexOf(pair.Find, 0, sensitivity);
    QString settled = text.first(first);
    settled.reserve(text.size());
    putBack(QStringView(text).sliced(first));
    qint64 count = 0;
    while (!unread.empty()) {
        settled.append(unread.back());
        unread.pop_back();
        if (!settled.endsWith(pair.Find, sensitivity))
            continue;
        settled.chop(pair.Find.size());
        putBack(pair.Replace);
        ++count;
    }
    text = std::move(settled);
    return count;
}

} // namespace

int ReplaceOnce(QString& text, const ReplacePair& pair)
{
    if (!Occurs(text, pair))
        return 0;
    if (pair.WholeField) {
        text = pair.Replace;
        return 1;
    }
    const auto between = QStringView(text).split(pair.Find, Qt::KeepEmptyParts, Sensitivity(pair.MatchCase));
    const qsizetype count = between.size() - 1;
    const qsizetype length = text.size() + count * (pair.Replace.size() - pair.Find.size());
    if (GrowsTooLong(pair, length))
        return 0;

    QString replaced;
    replaced.reserve(length);
    replaced += between.front();
    std::for_each(between.begin() + 1, between.end(),
                  [&](QStringView part) { replaced.append(pair.Replace).append(part); });
    text = std::move(replaced);
    return static_cast<int>(count);
}

qint64 ReplaceUntilGone(QString& text, const ReplacePair& pair)
{
    if (!Occurs(text, pair))
        return 0;
    // A replacement no longer than its search text settles. A shorter one shortens the text. One of the same
    // length puts the text earlier in the order that, at the first place where the two differ, ranks the
    // replacement's character first; a length has finitely many texts. A longer one is applied once. That is
    // all it does when no occurrence can overlap a replacement; when one can, it may never settle, or grow
    // without bound before it does.
    if (pair.WholeField || pair.Replace.size() > pair.Find.size() || Occurs(pair.Replace, pair))
        return ReplaceOnce(text, pair);
    return Settle(text, pair);
}
