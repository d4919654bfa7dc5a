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

TEST(BatchReplace, ReplacesTheFirstOccurrenceUntilNoneIsLeft)
{
    const struct {
        ReplacePair pair;
        QString before;
        QString after;
        std::optional<qint64> count;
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
        {{"..", ". ."}, "Wait...", "Wait. . .", 2},
        {{"--", "- -"}, "---", "- - -", 2},
        {{"ab", "bxa"}, "aab", "bxaxa", 2},
        {{"AB", "bxa"}, "aAb", "bxaxa", 2},
        {{"ab", "bba"}, "aab", "bbbbaa", 3},
        {{"--", " - "}, "a-----b", "a -  - -b", 2},
        {{"ba", "ab"}, "bbbaaa", "aaabbb", 9},
        {{"BA", "ab"}, QString(15, u'b') + QString(15, u'a'), QString(15, u'a') + QString(15, u'b'), 225},
        {{"aba", "baa"}, "ababa", "bbaaa", 3},
        {{"ab", "bbaa"}, "abb", "abb", std::nullopt},
        {{"ab", "bba"}, QString(9, u'a') + 'b', QString(9, u'a') + 'b', std::nullopt},
    };
    for (const auto& each : cases) {
        QString text = each.before;
        EXPECT_EQ(ReplaceUntilGone(text, each.pair), each.count) << each.before.toStdString();
        EXPECT_EQ(text, each.after);
    }
}

namespace {

/// Every text of up to this length over these letters.
QStringList TextsOf(const QString& letters, qsizetype longest)
{
    QStringList texts = {""};
    for (qsizetype first = 0; first < texts.size(); ++first) {
        if (texts[first].size() < longest) {
            for (const QChar letter : letters)
                texts << texts[first] + letter;
        }
    }
    return texts;
}

/// The first occurrence replaced, one at a time, until none is left or the text is too long.
std::optional<qint64> ReplacedOneAtATime(QString& text, const ReplacePair& pair)
{
    const qsizetype longest = text.size() * std::max(pair.Find.size(), pair.Replace.size());
    qint64 count = 0;
    for (qsizetype at; (at = text.indexOf(pair.Find, 0, Sensitivity(pair.MatchCase))) >= 0; ++count) {
        text.replace(at, pair.Find.size(), pair.Replace);
        if (text.size() > longest)
            return std::nullopt;
    }
    return count;
}

} // namespace

TEST(BatchReplace, SettlesAsReplacingTheFirstOccurrenceOneAtATime)
{
    const struct {
        QString letters;
        qsizetype longestText;
        qsizetype longestFind;
        bool matchCase;
    } alphabets[] = {{"ab", 7, 3, true}, {"aAb", 5, 2, false}};
    for (const auto& alphabet : alphabets) {
        const QStringList texts = TextsOf(alphabet.letters, alphabet.longestText);
        for (const QString& find : TextsOf(alphabet.letters, alphabet.longestFind)) {
            for (const QString& replacement : TextsOf(alphabet.letters, find.size() + 2)) {
                const ReplacePair pair{find, replacement, alphabet.matchCase};
                if (find.isEmpty() || replacement.contains(find, Sensitivity(pair.MatchCase)))
                    continue;
                for (const QString& before : texts) {
                    QString expected = before;
                    const auto count = ReplacedOneAtATime(expected, pair);
                    QString text = before;
                    ASSERT_EQ(ReplaceUntilGone(text, pair), count)
                        << before.toStdString() << ' ' << find.toStdString() << ' '
                        << replacement.toStdString();
                    ASSERT_EQ(text, count ? expected : before);
                }
            }
        }
    }
}

TEST(BatchReplace, FeedsEachPairWithTheResultOfTheLastWithinBounds)
{
    Script script;
    Load(script, {Dialogue(0, 1, "one"), Event(EventType::Comment, 0, 1, "two")});
    EXPECT_EQ(ApplyBatchReplace(script, std::vector<ReplacePair>{{"one", "two"}, {"two", "x"}}).replacements,
              3);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("x", "x"));

    const BatchReplaced grown =
        ApplyBatchReplace(script, std::vector<ReplacePair>(9, {"x", QString(100, u'x')}));
    EXPECT_LE(script.row(0).Text.size(), 1'000'000);
    EXPECT_FALSE(grown.unsettled.empty());
}

TEST(BatchReplace, LeavesEachRowAsItWasBeforeAPairThatDoesNotSettleAndSaysOnHowMany)
{
    Script script;
    script.setUndoEnabled(true);
    Load(script, {Dialogue(0, 1, "abb"), Dialogue(0, 1, "x abb"), Dialogue(0, 1, "none")});
    const std::vector<ReplacePair> pairs = {{"x", "y"}, {"ab", "bbaa"}, {"b", "c"}, {"o", "oooo"}};
    const BatchReplaced replaced = ApplyBatchReplace(script, pairs);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("acc", "y acc", "noooone"));
    EXPECT_EQ(replaced.replacements, 6);
    ASSERT_EQ(replaced.unsettled.size(), 1);
    EXPECT_EQ(replaced.unsettled[0].pair, pairs[1]);
    EXPECT_EQ(replaced.unsettled[0].rows, 2);

    script.undo();
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("abb", "x abb", "none"));
}

TEST(BatchReplace, ChecksAndListsPairs)
{
    EXPECT_TRUE(CheckReplacePair({"a", "bA", true}));
    EXPECT_TRUE(CheckReplacePair({"a", "bA"}).error().text.contains("infinite"));
    EXPECT_TRUE(CheckReplacePair({"a", "A"}).error().text.contains("identical"));
    EXPECT_EQ(DescribeReplacePair({"fourteen chars", " ,", true, true}),
              "[fourteen chars --> [ ,]            Case Ent");
}
