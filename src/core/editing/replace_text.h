#pragma once

#include "core/base/sliced_work.h"
#include "core/settings/settings.h"

#include <memory>
#include <optional>

[[nodiscard]] constexpr Qt::CaseSensitivity Sensitivity(bool matchCase)
{
    return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

/// Pairs that feed one another could otherwise grow a text until memory runs out. A text that was read
/// longer is kept, but no replacement makes it longer still.
constexpr qsizetype LongestReplacedText = 1'000'000;

// Both change the text in place and count the replacements. An empty search text replaces nothing, and a
// replacement that would make the text longer than `longest` characters, and longer than it was, leaves it
// as it was.

/// Replaces each occurrence, from left to right, without looking at what was put in.
int ReplaceOnce(QString& text, const ReplacePair& pair, qsizetype longest = LongestReplacedText);

/// Replaces the first occurrence until none is left, a slice at a time. A pair whose replacement holds its
/// search text, or that replaces the whole field, is applied once. Nothing is replaced when the result would
/// be too long, which is also what becomes of a pair that never settles: only one that grows the text can
/// fail to.
class ReplacingUntilGone final : public SlicedWork {
public:
    ReplacingUntilGone(const QString& text, const ReplacePair& pair, qsizetype longest = LongestReplacedText);
    ~ReplacingUntilGone() override;
    Q_DISABLE_COPY_MOVE(ReplacingUntilGone)

    bool advance(const TimeUp& timeUp) override;
    /// As much of the text as has been read.
    [[nodiscard]] double done() const override;

    /// Once done: the text replaced, or as it was where it would have grown too long.
    [[nodiscard]] const QString& text() const { return text_; }
    /// Once done: how many replacements, or nothing where the text would have grown too long.
    [[nodiscard]] std::optional<qint64> count() const { return count_; }

private:
    class Settling;

    QString text_;
    std::optional<qint64> count_ = 0;
    std::unique_ptr<Settling> settling_;
};

/// The same, done at once.
[[nodiscard]] std::optional<qint64> ReplaceUntilGone(QString& text, const ReplacePair& pair,
                                                     qsizetype longest = LongestReplacedText);
