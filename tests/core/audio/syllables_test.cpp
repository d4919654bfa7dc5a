#include "core/audio/syllables.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

/// A "|" is the caret.
TextAndCaret Parsed(QString text)
{
    const qsizetype caret = text.indexOf(u'|');
    return {text.remove(caret, 1), caret};
}

QString Shown(QString text, std::optional<qsizetype> caret)
{
    return caret ? text.insert(*caret, u'|') : QString();
}

TEST(SyllablesTest, TheSyllableAtTheCaretHasBothItsMarksLit)
{
    const std::pair<const char*, std::vector<SyllableMark>> cases[] = {
        {R"({\k20}a{\k35}b|)", {{20, false}, {55, false}}},
        {R"({\k20}a{\k3|5}b)", {{20, true}, {55, true}}},
        {R"({|\k20\b1}a{\K9}b{\k35)", {{20, false}}},
        {R"({\k20|}a{\k35}b)", {{20, true}, {55, false}}},
    };
    for (const auto& [shown, marks] : cases) {
        const auto [text, caret] = Parsed(shown);
        EXPECT_EQ(SyllableMarks(text, caret), marks) << shown;
    }
}

TEST(SyllablesTest, TheCaretStepsFromCodeToCode)
{
    const std::array<const char*, 3> cases[] = {
        // The caret, the next code, the previous one.
        {R"(|{\k20}a{\k35}b)", "", ""},
        {R"({|\k20}a{\k35}b)", R"({\k2|0}a{\k35}b)", ""},
        {R"({\k2|0}a{\k35}b)", R"({\k20}a{\k3|5}b)", ""},
        {R"({\k20}|a{\k35}b)", R"({\k20}a{\k3|5}b)", R"({\k2|0}a{\k35}b)"},
        {R"({\k20}a{\k3|5}b)", "", R"({\k2|0}a{\k35}b)"},
    };
    for (const auto& [shown, next, previous] : cases) {
        const auto [text, caret] = Parsed(shown);
        EXPECT_EQ(Shown(text, CaretInNextCode(text, caret)), next) << shown;
        EXPECT_EQ(Shown(text, CaretInPreviousCode(text, caret)), previous) << shown;
    }
}

TEST(SyllablesTest, TheSyllableToPlayIsTheCaretsOrElseTheFirst)
{
    const std::tuple<const char*, int, int> cases[] = {
        {R"({\k20}a{\k35}b{\k1|0}c)", 55, 65},
        {R"({\k20}a{\k35}b|)", 0, 20},
        {R"({\k20}a{\b|1}b)", -1, -1},
        {"pla|in", -1, -1},
    };
    for (const auto& [shown, start, end] : cases) {
        const auto [text, caret] = Parsed(shown);
        const Syllable syllable =
            SyllableAt(text, CaretForPlaying(text, caret)).value_or(Syllable{{}, -1, -1});
        EXPECT_EQ(std::pair(syllable.start, syllable.end), std::pair(start, end)) << shown;
    }
}

} // namespace
