#include "core/editing/word_likeness.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// Each is applied to the result of those before it.
constexpr std::array<std::pair<const char*, const char*>, 18> Spellings = {{
    {"ph", "f"},
    {"ght", "t"},
    {"ugh", "f"},
    {"kn", "n"},
    {"wr", "r"},
    {"tio", "sho"},
    {"tch", "sh"},
    {"ch", "sh"},
    {"ce", "se"},
    {"ci", "si"},
    {"cy", "sy"},
    {"c", "k"},
    {"q", "k"},
    {"x", "ks"},
    {"z", "s"},
    {"dg", "j"},
    {"ge", "je"},
    {"gi", "ji"},
}};

/// Each holds the ways to write one sound.
constexpr std::array Sounds = {"ee ea ie ei", "ai ay ei", "oa ow",  "oo ew ue",      "i y igh",
                               "er ur ir or", "f ph gh",  "c k ck", "s c z es",      "j g",
                               "n kn",        "r wr",     "w wh",   "shun tion sion"};

void AddRespellings(const QString& word, QStringList& found)
{
    for (const char* sound : Sounds) {
        const QStringList ways = QString(sound).split(u' ');
        for (const QString& written : ways) {
            for (qsizetype at = word.indexOf(written); at >= 0; at = word.indexOf(written, at + 1)) {
                for (const QString& other : ways)
                    found.append(word.first(at) + other + word.sliced(at + written.size()));
            }
        }
    }
}

/// The consonants as they are heard, without doubles; of the vowels only that the word begins with one.
QString SoundOf(const QString& word)
{
    QString letters = word.toLower().normalized(QString::NormalizationForm_D);
    for (const auto& [written, heard] : Spellings)
        letters.replace(QLatin1StringView(written), QLatin1StringView(heard));

    QString sound;
    for (const QChar letter : std::as_const(letters)) {
        if (QStringView(u"aeiouy").contains(letter)) {
            if (sound.isEmpty())
                sound += u'a';
        } else if (letter.isLetterOrNumber() && !sound.endsWith(letter)) {
            sound += letter;
        }
    }
    return sound;
}

} // namespace

WordCase CaseOf(const QString& word)
{
    const auto isCapital = [](QChar character) { return character.isUpper(); };
    if (std::ranges::none_of(word, isCapital))
        return WordCase::Small;
    if (std::none_of(word.begin() + 1, word.end(), isCapital))
        return WordCase::Capitalised;
    return word.isUpper() ? WordCase::AllCapitals : WordCase::Mixed;
}

QString InCaseOf(const QString& model, const QString& word)
{
    if (CaseOf(word) != WordCase::Small)
        return word;
    switch (CaseOf(model)) {
    case WordCase::Capitalised:
        return word.left(1).toUpper() + word.mid(1);
    case WordCase::AllCapitals:
        return word.toUpper();
    default:
        return word;
    }
}

bool DifferBySlip(const QString& one, const QString& other)
{
    const QString first = one.toLower();
    const QString second = other.toLower();
    const CommonEnds ends(first, second);
    const QStringView typed = ends.middle(first);
    const QStringView meant = ends.middle(second);
    const bool swapped =
        typed.size() == 2 && std::equal(typed.begin(), typed.end(), meant.rbegin(), meant.rend());
    return swapped || std::max(typed.size(), meant.size()) == 1;
}

bool SoundAlike(const QString& one, const QString& other)
{
    return SoundOf(one) == SoundOf(other);
}

QStringList Respellings(const QString& word)
{
    QStringList once;
    AddRespellings(word.toLower(), once);
    once.removeDuplicates();
    QStringList found = once;
    for (const QString& respelt : std::as_const(once))
        AddRespellings(respelt, found);
    found.removeDuplicates();
    return found;
}

CommonEnds::CommonEnds(QStringView one, QStringView other)
    : front(std::ranges::mismatch(one, other).in1 - one.begin())
{
    back = std::mismatch(one.rbegin(), one.rend() - front, other.rbegin(), other.rend() - front).first -
           one.rbegin();
}
