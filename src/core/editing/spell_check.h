#pragma once

#include "core/document/script.h"
#include "core/editing/speller.h"
#include "core/editing/visible_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>

/// A word that the user is asked about.
struct Misspelling {
    int row = 0;
    QString word;
    bool doubled = false; ///< It repeats the word before it.
    QString before;       ///< What a viewer reads on either side of it.
    QString after;
    qsizetype place = 0; ///< In the event's Text, where the word may hold override blocks.
    qsizetype length = 0;
};

/// One run through the words of the Dialogue events: the selected ones when there are several, else all from
/// the current row. Only the letters of corrected words change; codes and line breaks stay as they are.
class SpellCheck {
public:
    SpellCheck(Script& script, const Settings& settings, const Speller& speller);

    /// Goes on to the next word in doubt. Words to be changed without asking are changed on the way.
    [[nodiscard]] std::optional<Misspelling> next();

    // What to do about the word that next() gave. To leave it this once, just go on.

    void ignoreAll();

    /// An empty replacement deletes the word.
    void change(const QString& replacement);
    void changeAll(const QString& replacement);

private:
    void readRow();
    [[nodiscard]] bool stepToNextWord();
    [[nodiscard]] std::optional<QString> unaskedCorrection() const;
    [[nodiscard]] Misspelling describeWord(bool doubled) const;
    void widenOverBlank(const QString& text, qsizetype& first, qsizetype& end) const;

    Script& script_;
    const Settings& settings_;
    const Speller& speller_;
    QRegularExpression wordPattern_;
    QSet<QString> ignored_;
    QHash<QString, QString> replacements_;

    RowRange rows_;       ///< Those not yet finished; the first is being read.
    VisibleText visible_; ///< Of that row, with blanks over its line breaks.
    QString word_;
    qsizetype wordEnd_ = 0; ///< In the visible characters.
    bool repeats_ = false;
};
