#include "core/editing/replace_text.h"

#include <algorithm>
#include <iterator>
#include <optional>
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

/// Reads each replacement again, with what stands before it. Leaves the text alone if that does not settle.
std::optional<int> Settle(QString& text, const ReplacePair& pair)
{
    const qsizetype mostReplacements = 4 * text.size() + 64;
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
    int count = 0;
    while (!unread.empty()) {
        settled.append(unread.back());
        unread.pop_back();
        if (!settled.endsWith(pair.Find, sensitivity))
            continue;
        settled.chop(pair.Find.size());
        putBack(pair.Replace);
        if (++count > mostReplacements || GrowsTooLong(pair, settled.size() + std::ssize(unread)))
            return std::nullopt;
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

int ReplaceUntilGone(QString& text, const ReplacePair& pair)
{
    if (!Occurs(text, pair))
        return 0;
    if (!pair.WholeField && !Occurs(pair.Replace, pair)) {
        if (const auto count = Settle(text, pair))
            return *count;
    }
    return ReplaceOnce(text, pair);
}
