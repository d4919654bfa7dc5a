#include "core/editing/find.h"

#include "core/editing/batch_replace.h"
#include "core/editing/replace_text.h"
#include "support/scripts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(FindNextRow, LooksOnlyBelowAndWithinItsScope)
{
    Script script;
    Load(script, {Dialogue(0, 1, "cat"), Dialogue(0, 1, ""), Dialogue(0, 1, "A Cat"),
                  Event(EventType::Comment, 0, 1, "cat")});
    script.select({0, 2});
    Settings settings = TestSettings();
    settings.FlagOverlaps = true;
    const struct {
        FindState state;
        int after;
        std::optional<int> found;
    } cases[] = {
        {{.FindText = "CAT"}, 0, 2},
        {{.FindText = "cat"}, 3, std::nullopt},
        {{.FindText = "cat", .FindMatchCase = true}, 0, 3},
        {{.FindText = "cat", .FindMatchCase = true, .FindScope = Scope::SelectedRows}, 0, std::nullopt},
        {{.FindText = ""}, 0, 2},
        {{.FindText = "", .FindNot = true}, 0, 1},
        {{.FindColumn = Column::Flgs, .FindText = "D", .FindNot = true}, 0, 3},
        {{.FindColumn = Column::Flgs, .FindText = "+"}, 1, 2},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FindNextRow(script, settings, each.state, each.after), each.found) << &each - cases;
}

TEST(GlobalReplace, ReplacesEachOccurrenceOnce)
{
    Script script;
    Load(script, {Dialogue(0, 1, "la LA"), Dialogue(0, 1, "la la"), Dialogue(0, 1, "la la")});
    EXPECT_EQ(GlobalReplace(script, {.FindText = "absent"}), 0);
    EXPECT_FALSE(script.ScriptChanged());

    script.select({0, 1});
    EXPECT_EQ(
        GlobalReplace(script, {.FindText = "la", .FindScope = Scope::SelectedRows, .ReplaceText = "lala"}),
        4);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("lala lala", "lala lala", "la la"));

    EXPECT_EQ(GlobalReplace(script, {.FindColumn = Column::Style,
                                     .FindText = "def",
                                     .ReplaceText = "Song",
                                     .ReplaceWholeField = true}),
              3);
    EXPECT_EQ(script.row(2).Style, "Song");
}

TEST(GlobalReplace, RefusesNoChangeAndCommasOutsideTheText)
{
    EXPECT_FALSE(CheckReplacement({.FindText = "a", .ReplaceText = "A"}));
    EXPECT_TRUE(CheckReplacement({.FindText = "a", .FindMatchCase = true, .ReplaceText = "A"}));
    EXPECT_TRUE(CheckReplacement({.FindText = "a", .ReplaceText = ","}));
    for (const Column column : {Column::Style, Column::Name})
        EXPECT_FALSE(CheckReplacement({.FindColumn = column, .FindText = "a", .ReplaceText = ","}));
}

TEST(BatchReplace, RescansAPairThatSettlesAndAppliesAnyOtherOnce)
{
    const struct {
        ReplacePair pair;
        QString before;
        QString after;
        qint64 count;
    } cases[] = {
        {{"  ", " "}, "a     b", "a b", 4},
        {{" .", "."}, "a   . b .", "a. b.", 4},
        {{"CAT", "dog"}, "Cat cat", "dog dog", 2},
        {{"CAT", "dog", true}, "Cat CAT", "Cat dog", 1},
        {{"ab", "ba"}, "aabb", "bbaa", 4},
        {{"cat", "dog", false, true}, "a cat, a cat", "dog", 1},
        {{"", "x"}, "a", "a", 0},
        {{"a", "aa"}, "a a", "aa aa", 2},
        {{"cat", "cats", false, true}, "a cat", "cats", 1},
        {{"ab", "bbaa"}, "abb", "bbaab", 1},
        {{"ab", "bba"}, "aab", "abba", 1},
        {{"--", " - "}, "a-----b", "a -  - -b", 2},
        {{"ba", "ab"}, "bbbaaa", "aaabbb", 9},
        {{"BA", "ab"}, QString(15, u'b') + QString(15, u'a'), QString(15, u'a') + QString(15, u'b'), 225},
        {{"aba", "baa"}, "ababa", "bbaaa", 3},
    };
    for (const auto& each : cases) {
        QString text = each.before;
        EXPECT_EQ(ReplaceUntilGone(text, each.pair), each.count) << each.before.toStdString();
        EXPECT_EQ(text, each.after);
    }
}

namespace {

/// Every text of up to this length over the letters a and b.
QStringList TextsOfAB(qsizetype longest)
{
    QStringList texts = {""};
    for (qsizetype first = 0; first < texts.size(); ++first) {
        if (texts[first].size() < longest)
            texts << texts[first] + u'a' << texts[first] + u'b';
    }
    return texts;
}

} // namespace

TEST(BatchReplace, SettlesAsReplacingTheFirstOccurrenceUntilNoneIsLeft)
{
    const QStringList texts = TextsOfAB(7);
    for (const QString& find : TextsOfAB(3)) {
        for (const QString& replacement : TextsOfAB(find.size())) {
            if (find.isEmpty() || replacement.contains(find))
                continue;
            for (QString text : texts) {
                QString expected = text;
                qint64 count = 0;
                for (qsizetype at; (at = expected.indexOf(find)) >= 0; ++count)
                    expected.replace(at, find.size(), replacement);
                ASSERT_EQ(ReplaceUntilGone(text, {find, replacement, true}), count) << find.toStdString();
                ASSERT_EQ(text, expected);
            }
        }
    }
}

TEST(BatchReplace, FeedsEachPairWithTheResultOfTheLastWithinBounds)
{
    Script script;
    Load(script, {Dialogue(0, 1, "one"), Event(EventType::Comment, 0, 1, "two")});
    EXPECT_EQ(ApplyBatchReplace(script, std::vector<ReplacePair>{{"one", "two"}, {"two", "x"}}), 3);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("x", "x"));

    ApplyBatchReplace(script, std::vector<ReplacePair>(9, {"x", QString(100, u'x')}));
    EXPECT_LE(script.row(0).Text.size(), 1'000'000);
}

TEST(BatchReplace, ChecksAndListsPairs)
{
    EXPECT_TRUE(CheckReplacePair({"a", "bA", true}));
    EXPECT_TRUE(CheckReplacePair({"a", "bA"}).error().text.contains("infinite"));
    EXPECT_TRUE(CheckReplacePair({"a", "A"}).error().text.contains("identical"));
    EXPECT_EQ(DescribeReplacePair({"fourteen chars", " ,", true, true}),
              "[fourteen chars --> [ ,]            Case Ent");
}
