#include "core/editing/spell_check.h"

#include "core/base/text.h"
#include "core/document/script_edit.h"
#include "core/editing/word_likeness.h"

#include <algorithm>

namespace {

/// How much of the text is shown on either side of a word.
constexpr qsizetype ContextLength = 40;

RowRange RowsToCheck(const Script& script)
{
    return script.selection().count() > 1 ? script.selectedEvents()
                                          : RowRange{script.CurrentRow(), script.allEvents().last};
}

} // namespace

SpellCheck::SpellCheck(Script& script, const Settings& settings, const Speller& speller)
    : script_(script),
      settings_(settings),
      speller_(speller),
      wordPattern_(R"([\p{L}\p{M}\p{N}]++(?:['\x{2019}][\p{L}\p{M}\p{N}]++)*+)"),
      rows_(RowsToCheck(script)),
      visible_(QStringView())
{
    readRow();
}

void SpellCheck::readRow()
{
    const EventRow& event = script_.row(rows_.first);
    visible_ = VisibleText(event.Type == EventType::Dialogue ? event.Text : QString());
    visible_.characters.replace("\\n", "  ", Qt::CaseInsensitive);
}

bool SpellCheck::stepToNextWord()
{
    while (!rows_.empty()) {
        if (const auto match = wordPattern_.match(visible_.characters, wordEnd_); match.hasMatch()) {
            const QStringView between =
                QStringView(visible_.characters).first(match.capturedStart()).sliced(wordEnd_);
            repeats_ = IsBlank(between) && word_.compare(match.capturedView(), Qt::CaseInsensitive) == 0 &&
                       word_.front().isLetter();
            word_ = match.captured();
            wordEnd_ = match.capturedEnd();
            return true;
        }
        ++rows_.first;
        word_.clear();
        wordEnd_ = 0;
        readRow();
    }
    return false;
}

std::optional<Misspelling> SpellCheck::next()
{
    const ScriptEdit unaskedCorrections(script_, QString());
    while (stepToNextWord()) {
        if (ignored_.contains(word_))
            continue;
        if (repeats_ && settings_.DoubleWords)
            return describeWord(true);
        if (speller_.accepts(word_))
            continue;
        const std::optional<QString> correction = unaskedCorrection();
        if (!correction)
            return describeWord(false);
        change(*correction);
    }
    return std::nullopt;
}

std::optional<QString> SpellCheck::unaskedCorrection() const
{
    if (const auto chosen = replacements_.constFind(word_); chosen != replacements_.constEnd())
        return *chosen;
    return settings_.AutoCorrect ? speller_.obviousCorrection(word_) : std::nullopt;
}

Misspelling SpellCheck::describeWord(bool doubled) const
{
    const qsizetype wordStart = wordEnd_ - word_.size();
    return {.row = rows_.first,
            .word = word_,
            .doubled = doubled,
            .before = QStringView(visible_.characters).first(wordStart).right(ContextLength).toString(),
            .after = visible_.characters.mid(wordEnd_, ContextLength),
            .place = visible_.places[wordStart],
            .length = visible_.places[wordEnd_ - 1] + 1 - visible_.places[wordStart]};
}

void SpellCheck::ignoreAll()
{
    ignored_.insert(word_);
}

void SpellCheck::changeAll(const QString& replacement)
{
    replacements_.insert(word_, replacement);
    change(replacement);
}

void SpellCheck::change(const QString& replacement)
{
    // Only the letters that differ are touched, so that a block inside the word stays with its syllable.
    const CommonEnds kept(word_, replacement);
    const QStringView added = kept.middle(replacement);
    const qsizetype wordStart = wordEnd_ - word_.size();
    qsizetype first = wordStart + kept.front;
    qsizetype end = wordEnd_ - kept.back;

    EventRow event = script_.row(rows_.first);
    if (replacement.isEmpty())
        widenOverBlank(event.Text, first, end);
    const qsizetype place = first < wordEnd_ ? visible_.places[first] : visible_.places[first - 1] + 1;
    for (qsizetype gone = end - 1; gone >= first; --gone)
        event.Text.remove(visible_.places[gone], 1);
    event.Text.insert(place, added);

    // Counted from the end of the text, which stays put whatever codes the replacement holds.
    const qsizetype unread = visible_.characters.size() - std::max(end, wordEnd_);
    ScriptEdit(script_, QString()).set(rows_.first, std::move(event));
    readRow();
    wordEnd_ = std::max<qsizetype>(visible_.characters.size() - unread, 0);
    if (!replacement.isEmpty() || !repeats_)
        word_ = replacement;
}

/// A deleted word takes one blank with it, but never a line break.
void SpellCheck::widenOverBlank(const QString& text, qsizetype& first, qsizetype& end) const
{
    if (first > 0 && text[visible_.places[first - 1]] == u' ')
        --first;
    else if (end < visible_.characters.size() && text[visible_.places[end]] == u' ')
        ++end;
}
