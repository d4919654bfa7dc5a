#include "core/editing/rebreak.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(Rebreak, BreaksAfterEqualSharesOfTheVisibleText)
{
    const char* const fox = "The quick brown fox jumps over the lazy dog and runs away";
    const struct {
        int breaks;
        const char* before;
        const char* after;
    } cases[] = {
        {1, fox, R"(The quick brown fox jumps over\nthe lazy dog and runs away)"},
        {2, fox, R"(The quick brown fox\njumps over the lazy\ndog and runs away)"},
        {2, "one-two-three four-five-six seven-eight-nine",
         R"(one-two-three four-\nfive-six seven-\neight-nine)"},
        {1, R"(a\Nb c\nd e f g h)", R"(a b c d\ne f g h)"},
        {1, R"(a\nSupercalifragilistic)", "a Supercalifragilistic"},
        {1, R"({\b1}{\i1}Hello there my friend)", R"({\b1}{\i1}Hello there\nmy friend)"},
        {2, R"({\b1}{\i1}Hello there my friend)", R"({\b1}{\i1}Hello there\nmy friend)"},
        {1, R"(Hello {\i1}world)", R"(Hello {\i1}\nworld)"},
        {1, "ab{cd ef", R"(ab{cd\nef)"},
        {2, "a          b", R"(a\n\nb)"},
        {0, R"( a\Nb c\nd )", "a b c d"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Rebreak(QString(each.before), each.breaks), QString(each.after));
}

TEST(Rebreak, LeavesAloneWhatItCannotChange)
{
    EXPECT_EQ(Rebreak(u" no breaks ", 0), std::nullopt);
    EXPECT_EQ(Rebreak(u"  ", 1), std::nullopt);
    EXPECT_EQ(Rebreak(u"{\\i1}", 1), std::nullopt);
    EXPECT_EQ(Rebreak(u"a", 2), std::nullopt);
}

TEST(Rebreak, TakesAnyNumberOfBlocks)
{
    const QString half = QString("{\\k5}la ").repeated(100).trimmed();
    EXPECT_EQ(Rebreak(QString(half + " x" + half), 1), QString(half + "\\nx" + half));
}
