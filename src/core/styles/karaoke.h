#pragma once

#include "core/base/time_text.h"

#include <QString>

#include <optional>
#include <vector>

// Karaoke codes as text: "{\k", a duration in hundredths and "}", in front of the syllable that they time.
// Positions count from 0; a caret is the number of characters in front of it.

inline constexpr QLatin1StringView KaraokeOpening("{\\k");

/// Where a karaoke code stands in its text.
struct KaraokeCode {
    qsizetype codeStart = 0; ///< Its "{".
    qsizetype codeEnd = 0;   ///< Its "}".

    /// Just after the "{\k": where the caret is put to stand in the code.
    [[nodiscard]] qsizetype numberStart() const { return codeStart + KaraokeOpening.size(); }

    bool operator==(const KaraokeCode&) const = default;
};

/// A code and the time that it covers, counted from the event's Start.
struct Syllable {
    KaraokeCode code;
    Hundredths start = 0;
    Hundredths end = 0;
};

/// One for each closed code, in order.
[[nodiscard]] std::vector<Syllable> KaraokeSyllables(QStringView text);

[[nodiscard]] QString FormatKaraokeCode(Hundredths duration);

/// 0 when the code does not begin with a number.
[[nodiscard]] double KaraokeNumber(QStringView text, KaraokeCode code);

/// Changes the number alone: other codes between the same braces stay.
[[nodiscard]] QString WithKaraokeNumber(QString text, KaraokeCode code, double number);

/// Scales every code, and lets the last one make the sum up to the new duration. An old duration of 0
/// changes nothing.
[[nodiscard]] QString ScaleKaraoke(const QString& text, Hundredths oldDuration, Hundredths newDuration);

/// Removes each code with all that stands between its braces.
[[nodiscard]] QString StripKaraoke(QStringView text);

/// Replaces the codes by one for each word; the words share the duration by their lengths.
[[nodiscard]] QString GenerateKaraoke(QStringView text, Hundredths duration);

/// The position of the "{" of the block that holds the caret.
[[nodiscard]] std::optional<qsizetype> InOverrideTF(QStringView text, qsizetype caret);

/// The code, in either letter case, that begins at `start` or later and before the next "}".
[[nodiscard]] std::optional<KaraokeCode> KaraokeTimeTF(QStringView text, qsizetype start);

/// Both tests in turn: the code that holds the caret.
[[nodiscard]] std::optional<KaraokeCode> KaraokeCodeAt(QStringView text, qsizetype caret);

struct TextAndCaret {
    QString text;
    qsizetype caret = 0;

    bool operator==(const TextAndCaret&) const = default;
};

/// Moves `step` hundredths into the code from the next one, or into the last code from the one before it.
/// Nothing when there is no other code, or when either would drop below 5.
[[nodiscard]] std::optional<TextAndCaret> ChangeKaraokeTime(const QString& text, Hundredths step,
                                                            KaraokeCode code);
