#include "core/editing/batch_replace.h"

#include "core/document/script_edit.h"
#include "core/editing/replace_text.h"

BatchReplacing::BatchReplacing(const Script& script, std::span<const ReplacePair> pairs)
    : pairs_(pairs.begin(), pairs.end()),
      unsettledRows_(pairs.size())
{
    if (pairs.empty())
        return;
    texts_.reserve(script.EventCount());
    for (const EventRow& event : script.events())
        texts_.push_back(event.Text);
}

bool BatchReplacing::advance(const TimeUp& timeUp)
{
    while (row_ < texts_.size()) {
        if (!replacing_)
            replacing_.emplace(texts_[row_], pairs_[pair_]);
        if (!replacing_->advance(timeUp))
            return false;
        if (const auto count = replacing_->count()) {
            replacements_ += *count;
            texts_[row_] = replacing_->text();
        } else {
            ++unsettledRows_[pair_];
        }
        replacing_.reset();
        if (++pair_ == pairs_.size()) {
            pair_ = 0;
            ++row_;
        }
        if (timeUp())
            break;
    }
    return row_ == texts_.size();
}

double BatchReplacing::done() const
{
    if (texts_.empty())
        return 1;
    const double inRow = (static_cast<double>(pair_) + (replacing_ ? replacing_->done() : 0)) /
                         static_cast<double>(pairs_.size());
    return (static_cast<double>(row_) + inRow) / static_cast<double>(texts_.size());
}

BatchReplaced BatchReplacing::finish(Script& script)
{
    BatchReplaced replaced{.replacements = replacements_};
    ScriptEdit edit(script, "Batch Replace");
    for (int row = 0; row < std::ssize(texts_); ++row)
        edit.change(row, [&](EventRow& event) { event.Text = std::move(texts_[row]); });
    for (size_t pair = 0; pair < pairs_.size(); ++pair) {
        if (unsettledRows_[pair] > 0)
            replaced.unsettled.push_back({pairs_[pair], unsettledRows_[pair]});
    }
    return replaced;
}

BatchReplaced ApplyBatchReplace(Script& script, std::span<const ReplacePair> pairs)
{
    BatchReplacing run(script, pairs);
    run.advance(Never);
    return run.finish(script);
}

Result<void> CheckReplacePair(const ReplacePair& pair)
{
    const Qt::CaseSensitivity sensitivity = Sensitivity(pair.MatchCase);
    if (pair.Replace.compare(pair.Find, sensitivity) == 0) {
        return Fail(pair.MatchCase
                        ? "Case-sensitive Search string is identical to case-sensitive replace string"
                        : "Case-insensitive Search string is identical to case-insensitive replace string",
                    {}, Severity::Plain);
    }
    if (pair.Replace.contains(pair.Find, sensitivity)) {
        return Fail(
            "Replacement text contains the Search text, which would cause an infinite replacement loop", {},
            Severity::Plain);
    }
    return {};
}

QString DescribeReplacePair(const ReplacePair& pair)
{
    constexpr int columnWidth = 14;
    const auto column = [](const QString& text) -> QString {
        return '[' + QString(text + ']').leftJustified(columnWidth, u' ', true);
    };
    return column(pair.Find) + " --> " + column(pair.Replace) + (pair.MatchCase ? " Case" : "") +
           (pair.WholeField ? " Ent" : "");
}
