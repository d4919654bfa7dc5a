#include "core/editing/replace_text.h"

#include <algorithm>
#include <vector>

namespace {

/// The length that a text of this length may be given.
qsizetype Limit(qsizetype length, qsizetype longest)
{
    return std::max(length, longest);
}

bool Occurs(QStringView text, const ReplacePair& pair)
{
    return !pair.Find.isEmpty() && text.contains(pair.Find, Sensitivity(pair.MatchCase));
}

/// How long the end of the text is that repeats itself every `period` characters: at least the period.
qsizetype RepeatingEnd(QStringView text, qsizetype period)
{
    // Compared in blocks that double while they match and halve when they do not.
    qsizetype length = period;
    for (qsizetype block = period; block > 0 && length < text.size();) {
        const qsizetype step = std::min(block, text.size() - length);
        const qsizetype start = text.size() - length - step;
        if (text.sliced(start, step) == text.sliced(start + period, step)) {
            length += step;
            block *= 2;
        } else {
            block /= 2;
        }
    }
    return length;
}

} // namespace

/// Replaces the first occurrence until none is left, reading the text once from left to right. What has been
/// read holds no occurrence, so the next one ends at the first character read that completes it; its
/// replacement is read next.
class ReplacingUntilGone::Settling {
public:
    Settling(const QString& text, const ReplacePair& pair, qsizetype longest)
        : find_(pair.Find),
          replacement_(pair.Replace),
          sensitivity_(Sensitivity(pair.MatchCase)),
          longest_(Limit(text.size(), longest)),
          length_(text.size()),
          unread_{{.text = text}}
    {
        read_.reserve(text.size());
    }

    /// True once the text has settled or grown too long.
    bool advance(const TimeUp& timeUp)
    {
        do {
            if (readToOccurrence() && !replace()) {
                tooLong_ = true;
                return true;
            }
        } while (!unread_.empty() && !timeUp());
        return unread_.empty();
    }

    /// What is read of the text as it was: what is read of the replacements cannot be known ahead.
    [[nodiscard]] double done() const
    {
        if (originalRead_)
            return 1;
        const Piece& original = unread_.front();
        return static_cast<double>(original.at) / static_cast<double>(original.text.size());
    }

    /// Nothing when the text grew too long.
    [[nodiscard]] std::optional<qint64> count() const
    {
        return tooLong_ ? std::nullopt : std::optional(count_);
    }

    [[nodiscard]] QString& result() { return read_; }

private:
    struct Piece {
        QString text;
        qsizetype at = 0;     ///< Where its unread part begins.
        qsizetype period = 0; ///< When the text repeats itself.
    };

    /// Reads the next piece up to the end of the first occurrence, or to its own end when there is none.
    bool readToOccurrence()
    {
        Piece& piece = unread_.back();
        const qsizetype from = piece.at;
        // An occurrence that begins in what has been read ends among the first characters of the piece.
        const qsizetype overlap = std::min(find_.size() - 1, piece.text.size() - from);
        bool found = false;
        while (!found && piece.at < from + overlap) {
            read_.append(piece.text[piece.at++]);
            found = read_.endsWith(find_, sensitivity_);
        }
        if (!found) {
            // In a text that repeats itself, an occurrence is repeated too, so the first begins within a
            // period.
            QStringView searched = QStringView(piece.text).sliced(from);
            if (piece.period > 0)
                searched.truncate(std::min(searched.size(), piece.period + find_.size() - 1));
            const qsizetype next = searched.indexOf(find_, 0, sensitivity_);
            const qsizetype end = next < 0 ? piece.text.size() : from + next + find_.size();
            read_.append(QStringView(piece.text).sliced(piece.at, end - piece.at));
            piece.at = end;
            found = next >= 0;
        }
        if (piece.at == piece.text.size()) {
            // The text as it was lies under every replacement.
            originalRead_ = originalRead_ || unread_.size() == 1;
            unread_.pop_back();
        }
        return found;
    }

    /// Replaces the occurrence at the end of what has been read, and each one that it brings on in the same
    /// way. False when that makes the text too long.
    bool replace()
    {
        read_.chop(find_.size());
        const Cycle cycle = cycleAfterReplacement();
        const qint64 times = 1 + cycle.times;
        count_ += times;
        length_ += times * (replacement_.size() - find_.size());
        if (length_ > longest_)
            return false;

        read_.chop(cycle.times * (find_.size() - cycle.read));
        if (cycle.times > 0 && cycle.read < replacement_.size()) {
            const QString rest = replacement_.sliced(cycle.read);
            unread_.push_back({.text = rest.repeated(cycle.times), .period = rest.size()});
        }
        unread_.push_back({.text = replacement_});
        return true;
    }

    /// Replacements that follow one another without reading past the replacement.
    struct Cycle {
        qint64 times = 0;
        qsizetype read = 0; ///< Of the replacement, each time.
    };

    /// A replacement whose first characters complete an occurrence with the end of what has been read does
    /// the same again, and again, as long as that end stays the same: a pair that swaps two letters takes
    /// one through a run of the other, a step at a time. Each step takes the same characters off what has
    /// been read and leaves the same rest of the replacement unread.
    [[nodiscard]] Cycle cycleAfterReplacement() const
    {
        const qsizetype reach = find_.size() - 1;
        for (qsizetype read = 1; read <= std::min(reach, replacement_.size()); ++read) {
            if (!completesOccurrence(read))
                continue;
            // The steps end where the last `reach` characters would no longer be the same.
            const qsizetype taken = find_.size() - read;
            const qsizetype repeating = RepeatingEnd(read_, taken);
            return {repeating < reach ? 0 : (repeating - reach) / taken + 1, read};
        }
        return {};
    }

    /// Whether the replacement's first `read` characters complete an occurrence with what has been read.
    [[nodiscard]] bool completesOccurrence(qsizetype read) const
    {
        const QStringView find(find_);
        return QStringView(replacement_).first(read).compare(find.last(read), sensitivity_) == 0 &&
               read_.endsWith(find.first(find.size() - read), sensitivity_);
    }

    QString find_;
    QString replacement_;
    Qt::CaseSensitivity sensitivity_;
    qsizetype longest_;
    qint64 count_ = 0;
    qint64 length_;
    bool tooLong_ = false;
    bool originalRead_ = false;
    QString read_;
    std::vector<Piece> unread_; ///< The last is read first.
};

int ReplaceOnce(QString& text, const ReplacePair& pair, qsizetype longest)
{
    if (!Occurs(text, pair))
        return 0;
    if (pair.WholeField) {
        if (pair.Replace.size() > Limit(text.size(), longest))
            return 0;
        text = pair.Replace;
        return 1;
    }
    const auto between = QStringView(text).split(pair.Find, Qt::KeepEmptyParts, Sensitivity(pair.MatchCase));
    const qsizetype count = between.size() - 1;
    const qsizetype length = text.size() + count * (pair.Replace.size() - pair.Find.size());
    if (length > Limit(text.size(), longest))
        return 0;

    QString replaced;
    replaced.reserve(length);
    replaced += between.front();
    std::for_each(between.begin() + 1, between.end(),
                  [&](QStringView part) { replaced.append(pair.Replace).append(part); });
    text = std::move(replaced);
    return static_cast<int>(count);
}

ReplacingUntilGone::ReplacingUntilGone(const QString& text, const ReplacePair& pair, qsizetype longest)
    : text_(text)
{
    if (!Occurs(text, pair))
        return;
    // Replacing the first occurrence again would never end. The text holds an occurrence, so where none is
    // replaced the text would have grown too long.
    if (pair.WholeField || Occurs(pair.Replace, pair)) {
        const int count = ReplaceOnce(text_, pair, longest);
        count_ = count > 0 ? std::optional<qint64>(count) : std::nullopt;
        return;
    }
    // A pair no longer than its search text settles: a shorter one shortens the text, and one of the same
    // length puts it earlier in the order that ranks the replacement's character first at the first place
    // where the two differ, and a length has finitely many texts. A longer one grows the text with each
    // replacement, so one that never settles passes any bound.
    settling_ = std::make_unique<Settling>(text, pair, longest);
}

ReplacingUntilGone::~ReplacingUntilGone() = default;

bool ReplacingUntilGone::advance(const TimeUp& timeUp)
{
    if (!settling_)
        return true;
    if (!settling_->advance(timeUp))
        return false;
    count_ = settling_->count();
    if (count_)
        text_ = std::move(settling_->result());
    settling_.reset();
    return true;
}

double ReplacingUntilGone::done() const
{
    return settling_ ? settling_->done() : 1;
}

std::optional<qint64> ReplaceUntilGone(QString& text, const ReplacePair& pair, qsizetype longest)
{
    ReplacingUntilGone replacing(text, pair, longest);
    replacing.advance(Never);
    text = replacing.text();
    return replacing.count();
}
