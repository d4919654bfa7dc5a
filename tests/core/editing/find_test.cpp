#include "core/editing/find.h"

#include "core/editing/batch_replace.h"
#include "core/editing/replace_text.h"
#include "support/scripts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Does the work in slices as short as they can be.
void InShortestSlices(SlicedWork& work)
{
    while (!work.advance([] { return true; }))
        continue;
}

} // namespace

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
    const Settings settings = TestSettings();
    Script script;
    Load(script, {Dialogue(0, 1, "la LA"), Dialogue(0, 1, "la la"), Dialogue(0, 1, "la la")});
    EXPECT_EQ(GlobalReplace(script, settings, {.FindText = "absent"}), 0);
    EXPECT_FALSE(script.ScriptChanged());

    script.select({0, 1});
    EXPECT_EQ(GlobalReplace(script, settings,
                            {.FindText = "la", .FindScope = Scope::SelectedRows, .ReplaceText = "lala"}),
              4);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("lala lala", "lala lala", "la la"));

    EXPECT_EQ(GlobalReplace(script, settings,
                            {.FindColumn = Column::Style,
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
    const QString accented = "e\u0301";
    const struct {
        ReplacePair pair;
        QString before;
        QString after;
        std::optional<qint64> count;
        qsizetype longest = LongestReplacedText;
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
        // Growing pairs that settle far beyond the length of the text.
        {{"xy", "yxx", true}, "xyyyy", "yyyy" + QString(16, u'x'), 15},
        {{"XY", "yxx"}, "xYyyy", "yyyy" + QString(16, u'x'), 15},
        {{"жу", "ужж", true}, "жуууу", "уууу" + QString(16, u'ж'), 15},
        {{"ЖУ", "ужж"}, "жУуУу", "уууу" + QString(16, u'ж'), 15},
        {{accented + 'y', 'y' + accented + accented, true},
         accented + "yyy",
         "yyy" + accented.repeated(8),
         7},
        {{"ab", "bba"}, QString(9, u'a') + 'b', QString(512, u'b') + QString(9, u'a'), 511},
        // Never settles.
        {{"ab", "bbaa"}, "abb", "abb", std::nullopt},
        // The bound holds, but a text that was longer may keep its length or shrink.
        {{"ab", "bba"}, QString(9, u'a') + 'b', QString(9, u'a') + 'b', std::nullopt, 520},
        {{"a", "bb"}, "aa", "aa", std::nullopt, 3},
        {{"a", "b"}, "aaa", "bbb", 3, 2},
        {{"aa", "b"}, "aaa", "ba", 1, 2},
        {{"a", "aaa"}, "aa", "aa", std::nullopt, 5},
        {{"a", "12345", false, true}, "a", "12345", 1, 5},
        {{"a", "12345", false, true}, "a", "a", std::nullopt, 4},
    };
    for (const auto& each : cases) {
        QString text = each.before;
        EXPECT_EQ(ReplaceUntilGone(text, each.pair, each.longest), each.count) << each.before.toStdString();
        EXPECT_EQ(text, each.after) << each.before.toStdString();

        // The same in the shortest slices.
        ReplacingUntilGone sliced(each.before, each.pair, each.longest);
        InShortestSlices(sliced);
        EXPECT_EQ(sliced.count(), each.count) << each.before.toStdString();
        EXPECT_EQ(sliced.text(), each.after) << each.before.toStdString();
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
std::optional<qint64> ReplacedOneAtATime(QString& text, const ReplacePair& pair, qsizetype longest)
{
    longest = std::max(longest, text.size());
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
    // Long enough for a pair to settle far beyond the length of the text, and for one that never does to
    // be told from one that settles late.
    constexpr qsizetype Longest = 48;
    const struct {
        QString letters;
        qsizetype longestText;
        qsizetype longestFind;
        bool matchCase;
    } alphabets[] = {
        {"ab", 7, 3, true},
        {"aAb", 5, 2, false},
        {"жЖу", 5, 2, false},
        {"e\u0301y", 5, 2, true},
    };
    for (const auto& alphabet : alphabets) {
        const QStringList texts = TextsOf(alphabet.letters, alphabet.longestText);
        for (const QString& find : TextsOf(alphabet.letters, alphabet.longestFind)) {
            for (const QString& replacement : TextsOf(alphabet.letters, find.size() + 2)) {
                const ReplacePair pair{find, replacement, alphabet.matchCase};
                if (find.isEmpty() || replacement.contains(find, Sensitivity(pair.MatchCase)))
                    continue;
                for (const QString& before : texts) {
                    QString expected = before;
                    const auto count = ReplacedOneAtATime(expected, pair, Longest);
                    QString text = before;
                    ASSERT_EQ(ReplaceUntilGone(text, pair, Longest), count)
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
    EXPECT_EQ(script.row(0).Text.size(), LongestReplacedText);
    EXPECT_FALSE(grown.unsettled.empty());

    // Each pair grows the row tenfold, until the last would take it past the bound.
    Load(script, {Dialogue(0, 1, QString(999, u'a'))});
    const std::vector<ReplacePair> tenfold = {{"a", QString(10, u'b')},
                                              {"b", QString(10, u'c')},
                                              {"c", QString(10, u'd')},
                                              {"d", QString(10, u'e')}};
    const BatchReplaced bounded = ApplyBatchReplace(script, tenfold);
    EXPECT_EQ(script.row(0).Text, QString(999'000, u'd'));
    EXPECT_EQ(bounded.replacements, 999 + 9'990 + 99'900);
    ASSERT_EQ(bounded.unsettled.size(), 1);
    EXPECT_EQ(bounded.unsettled[0].pair, tenfold[3]);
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

TEST(BatchReplace, ASlicedRunChangesTheScriptOnlyOnceItIsPutIn)
{
    Script script;
    script.setUndoEnabled(true);
    Load(script, {Dialogue(0, 1, "Wait  ."), Dialogue(0, 1, "PPPPPQQQQQ"), Dialogue(0, 1, "abb")});
    const std::vector<EventRow> before = script.events();
    const std::vector<ReplacePair> pairs = GrowAndSwapPairs();

    // Each slice ends soon, even within the one row that would take hours, and the run comes on.
    auto dropped = std::make_unique<BatchReplacing>(script, pairs);
    double done = 0;
    for (int slice = 0; slice < 100'000; ++slice) {
        ASSERT_FALSE(dropped->advance([] { return true; }));
        EXPECT_GE(dropped->done(), done);
        done = dropped->done();
    }
    EXPECT_GT(done, 1.0 / 3);
    EXPECT_LT(done, 2.0 / 3);
    dropped.reset();
    EXPECT_EQ(script.events(), before);
    EXPECT_FALSE(script.ScriptChanged());
    EXPECT_EQ(script.history().nextUndo(), nullptr);

    // What a run that ends comes to does not depend on its slices.
    const std::vector<ReplacePair> settling = {{" .", "."}, {"ab", "bbaa"}, {"  ", " "}, {"ba", "ab"}};
    BatchReplacing sliced(script, settling);
    InShortestSlices(sliced);
    const BatchReplaced replaced = sliced.finish(script);
    const std::vector<EventRow> slicedRows = script.events();
    script.undo();
    EXPECT_EQ(script.events(), before);
    EXPECT_EQ(script.history().nextUndo(), nullptr);

    const BatchReplaced atOnce = ApplyBatchReplace(script, settling);
    EXPECT_EQ(script.events(), slicedRows);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Wait.", "PPPPPQQQQQ", "abb"));
    EXPECT_EQ(replaced.replacements, atOnce.replacements);
    ASSERT_EQ(replaced.unsettled.size(), 1);
    EXPECT_EQ(replaced.unsettled[0].pair, settling[1]);
    EXPECT_EQ(replaced.unsettled[0].rows, atOnce.unsettled[0].rows);
}

TEST(BatchReplace, ChecksAndListsPairs)
{
    EXPECT_TRUE(CheckReplacePair({"a", "bA", true}));
    EXPECT_TRUE(CheckReplacePair({"a", "bA"}).error().text.contains("infinite"));
    EXPECT_TRUE(CheckReplacePair({"a", "A"}).error().text.contains("identical"));
    EXPECT_EQ(DescribeReplacePair({"fourteen chars", " ,", true, true}),
              "[fourteen chars --> [ ,]            Case Ent");
}
