#include "core/styles/karaoke.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(Karaoke, ScalingChangesOnlyTheNumbersAndMakesUpTheDuration)
{
    const struct {
        QString text;
        Hundredths from, to;
        QString scaled;
    } cases[] = {
        {R"({\k10}a{\k10}b{\k10}c)", 30, 40, R"({\k13}a{\k13}b{\k14}c)"},
        {R"({\k1}{\k1}{\k1}{\k1})", 4, 2, R"({\k1}{\k1}{\k1}{\k-1})"},
        {R"({\k10}a)", 0, 40, R"({\k10}a)"},
        {R"({\k20\b1}a{\k 2.5}b{\k1}c)", 20, 60, R"({\k60\b1}a{\k6}b{\k-6}c)"},
        {R"({\k5}a{\k}b{\b1\k5}c{\K5}d{\k5)", 10, 20, R"({\k20}a{\k}b{\b1\k5}c{\K5}d{\k5)"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ScaleKaraoke(each.text, each.from, each.to), each.scaled);
}

TEST(Karaoke, StrippingLeavesOtherBlocksAndAnUnclosedCode)
{
    EXPECT_EQ(StripKaraoke(uR"(a{\k10}{\b1}b{\k20)"), R"(a{\b1}b{\k20)");
    EXPECT_EQ(StripKaraoke(uR"({{\k1}\k2}a)"), "a");
}

TEST(Karaoke, GeneratedCodesShareTheDurationByLength)
{
    const struct {
        QString text;
        Hundredths duration;
        QString timed;
    } cases[] = {
        {R"({\k9}Hello big world)", 150, R"({\k60}Hello {\k40}big {\k50}world)"},
        {R"(One\Ntwo)", 80, R"({\k40}One\N{\k40}two)"},
        {"a  b", 40, R"({\k20}a {\k10} {\k10}b)"},
        {"Hello ", 70, R"({\k70}Hello )"},
        {"a b c d", 2, R"({\k1}a {\k1}b {\k0}c {\k0}d)"},
        {R"({\fnA B}c d)", 110, R"({\k100}{\fnA B}c {\k10}d)"},
        {"", 100, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(GenerateKaraoke(each.text, each.duration), each.timed);
}

TEST(Karaoke, SyllablesFollowEachOther)
{
    const auto syllables = KaraokeSyllables(uR"({\k20}a{\b1}{\k30\i1}b{\k5)");
    ASSERT_EQ(syllables.size(), 2);
    EXPECT_EQ(syllables[1].code, (KaraokeCode{12, 20}));
    EXPECT_EQ(syllables[1].start, 20);
    EXPECT_EQ(syllables[1].end, 50);
}

TEST(Karaoke, TheCaretIsInACodeFromItsOpeningBraceToItsClosingOne)
{
    const QString text = R"({\b1}a{\K20}b)";
    for (qsizetype caret = 0; caret <= text.size(); ++caret)
        EXPECT_EQ(KaraokeCodeAt(text, caret).has_value(), caret >= 7 && caret <= 11) << caret;
    EXPECT_EQ(InOverrideTF(text, 1), 0);
}

TEST(Karaoke, SteppingTakesTheTimeFromANeighbour)
{
    // "|" is the caret; an empty result is a refusal.
    const struct {
        QString text;
        Hundredths step;
        QString stepped;
    } cases[] = {
        {R"({\k9|5\b1}a{\k30\i1}b)", 5, R"({\k|100\b1}a{\k25\i1}b)"},
        {R"({\k10}a{|\k30}b)", 5, R"({\k5}a{\k|35}b)"},
        {R"({\k10.5|}a{\k}b)", -5, R"({\k|5.5}a{\k}b)"},
        {R"({\k8|}a{\k30}b)", -5, ""},
        {R"({\k30|}a{\k9}b)", 5, ""},
        {R"({\k30|}a)", 5, ""},
    };
    for (const auto& each : cases) {
        const QString text = QString(each.text).remove(u'|');
        auto result =
            ChangeKaraokeTime(text, each.step, KaraokeCodeAt(text, each.text.indexOf(u'|')).value());
        EXPECT_EQ(result ? result->text.insert(result->caret, u'|') : QString(), each.stepped);
    }
}
