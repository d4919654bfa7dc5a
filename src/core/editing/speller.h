#pragma once

#include "core/settings/settings.h"
#include "platform/spelling.h"

#include <QMultiHash>

#include <optional>
#include <vector>

/// Judges single words by the dictionaries in use and by the spelling options, as the settings hold them at
/// that moment.
class Speller {
public:
    /// Reads the dictionaries, and passes over those that cannot be opened.
    explicit Speller(const Settings& settings);

    [[nodiscard]] bool hasDictionaries() const { return !main_.empty() || hasUserDictionary_; }

    /// After the user dictionaries were changed.
    void readUserDictionaries();

    /// Whether the word is known, or of a kind that the options leave unchecked.
    [[nodiscard]] bool accepts(const QString& word) const;

    /// Of the kinds that the options ask for: words that look alike, words that sound alike, and two words
    /// that were run together.
    [[nodiscard]] QStringList suggestions(const QString& word) const;

    /// For a word that is not accepted: the only known word that differs from it just in its capitals, or
    /// else just by two swapped letters.
    [[nodiscard]] std::optional<QString> obviousCorrection(const QString& word) const;

private:
    [[nodiscard]] bool isUnchecked(const QString& word) const;
    [[nodiscard]] bool knows(const QString& word) const;
    [[nodiscard]] bool isWanted(const QString& word, const QString& suggestion) const;

    const Settings& settings_;
    std::vector<MainDictionary> main_;
    bool hasUserDictionary_ = false;
    QMultiHash<QString, QString> userWords_; ///< By their form in capitals.
};
