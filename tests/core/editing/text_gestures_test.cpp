#include "core/editing/text_gestures.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

/// The caret is written as "|".
TextAndCaret At(QString text)
{
    const qsizetype caret = text.indexOf(u'|');
    return {text.remove(caret, 1), caret};
}

TEST(TextGestures, ToggleALineBreak)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(Hel|lo world)", R"(Hel|lo\nworld)"},
        {R"(Hel|lo, world)", R"(Hel|lo,\nworld)"},
        {R"(Hello |world)", R"(Hello\|nworld)"},
        {R"(one tw|o)", R"(one tw|o\n)"},
        {R"(Hello\|nworld)", R"(Hello| world)"},
        {R"(Hello\N|  world)", R"(Hello| world)"},
        {R"(A\n\|nB)", R"(A\n|B)"},
        {R"(\n| Hello)", R"(|Hello)"},
        {R"(H|i there)", R"(|\nHi there)"},
        {R"(|)", R"(|\n)"},
    };
    for (const auto& [before, after] : cases) {
        const TextAndCaret result = ToggleLineBreak(At(before).text, At(before).caret, false);
        EXPECT_EQ(QString(result.text).insert(result.caret, u'|'), after);
    }
    EXPECT_EQ(ToggleLineBreak("one two", 3, true).text, R"(one\Ntwo)");
}

TEST(TextGestures, MergeAndSplitSyllables)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({\k20}Hel{\k|30}lo)", R"({\k50}Hello)"},
        {R"({\k20\i1}Hel{\k|30\b1}lo)", R"({\k50\i1}Hel{\b1}lo)"},
        {R"(Hel{\k|30}lo)", "Hello"},
        {R"({\k51}Hel|lo)", R"({\k25}Hel{\k26}lo)"},
        {R"({\k2|0}Hello)", "unchanged"},
        {R"({\k20}a{\b|1}b)", "unchanged"},
        {R"({\k1}Hel|lo)", "unchanged"},
        {R"({\k20}Hello|)", "unchanged"},
        {"Hel|lo", "unchanged"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(MergeOrSplitSyllable(At(before).text, At(before).caret).value_or("unchanged"), after);
}

} // namespace
