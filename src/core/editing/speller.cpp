#include "core/editing/speller.h"

#include "core/editing/word_likeness.h"

#include <algorithm>

namespace {

/// A longer word is hardly a slip, and looking for its neighbours would take long.
constexpr qsizetype LongestWord = 40;

bool DifferOnlyInCase(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

} // namespace

Speller::Speller(const Settings& settings) : settings_(settings)
{
    for (const QString& path : settings.MainDictionaries) {
        if (auto dictionary = MainDictionary::open(path))
            main_.push_back(std::move(*dictionary));
    }
    readUserDictionaries();
}

void Speller::readUserDictionaries()
{
    userWords_.clear();
    for (const QString& path : settings_.UserDictionaries) {
        const auto words = ReadUserDictionary(path);
        if (!words)
            continue;
        hasUserDictionary_ = true;
        for (const QString& word : words->words)
            userWords_.insert(word.toUpper(), word);
    }
}

bool Speller::accepts(const QString& word) const
{
    return isUnchecked(word) || knows(word) || (!settings_.CaseSensitive && knows(word.toUpper()));
}

bool Speller::isUnchecked(const QString& word) const
{
    const WordCase wordCase = CaseOf(word);
    return std::ranges::none_of(word, [](QChar character) { return character.isLetter(); }) ||
           (settings_.IgnoreDigits &&
            std::ranges::any_of(word, [](QChar character) { return character.isDigit(); })) ||
           (settings_.IgnoreAllCaps && wordCase == WordCase::AllCapitals) ||
           (settings_.IgnoreCapitalised && wordCase == WordCase::Capitalised) ||
           (settings_.IgnoreMixedCase && wordCase == WordCase::Mixed);
}

bool Speller::knows(const QString& word) const
{
    const auto [first, last] = userWords_.equal_range(word.toUpper());
    return std::any_of(
               first, last,
               [&](const QString& known) { return word.isUpper() || InCaseOf(word, known) == word; }) ||
           std::ranges::any_of(main_,
                               [&](const MainDictionary& dictionary) { return dictionary.knows(word); });
}

QStringList Speller::suggestions(const QString& word) const
{
    if (word.size() > LongestWord)
        return {};
    QStringList found;
    for (const QString& known : userWords_) {
        if (DifferBySlip(word, known) || SoundAlike(word, known))
            found.append(InCaseOf(word, known));
    }
    found.sort();
    for (const MainDictionary& dictionary : main_)
        found += dictionary.suggest(word);
    found.removeIf([&](const QString& suggestion) { return !isWanted(word, suggestion); });
    if (settings_.Phonetic) {
        for (const QString& respelt : Respellings(word)) {
            if (const QString candidate = InCaseOf(word, respelt); knows(candidate))
                found.append(candidate);
        }
    }
    found.removeDuplicates();
    return found;
}

bool Speller::isWanted(const QString& word, const QString& suggestion) const
{
    if (suggestion.contains(u' ') || suggestion.contains(u'-'))
        return settings_.SuggestSplit;
    if (DifferOnlyInCase(word, suggestion))
        return true;
    if (!SoundAlike(word, suggestion))
        return settings_.Typographic;
    return settings_.Phonetic || (settings_.Typographic && DifferBySlip(word, suggestion));
}

std::optional<QString> Speller::obviousCorrection(const QString& word) const
{
    if (word.size() > LongestWord)
        return std::nullopt;
    const QString small = word.toLower();
    if (const QString capitalised = InCaseOf("A", small); knows(capitalised))
        return word.front().isUpper() || !knows(small) ? capitalised : small;

    QStringList swapped;
    for (qsizetype second = 1; second < small.size(); ++second) {
        QString letters = small;
        std::swap(letters[second - 1], letters[second]);
        if (const QString candidate = InCaseOf(word, letters); knows(candidate))
            swapped.append(candidate);
    }
    return swapped.size() == 1 ? std::optional(swapped.front()) : std::nullopt;
}
