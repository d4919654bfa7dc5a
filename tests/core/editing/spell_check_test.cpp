#include "core/editing/spell_check.h"

#include "platform/files.h"
#include "support/scripts.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

struct Spelling : testing::Test {
    Spelling()
    {
        EXPECT_TRUE(WriteFile(folder.filePath("small.aff"), "SET ISO8859-1\nTRY aeiost\nREP 1\nREP f ph\n"));
        EXPECT_TRUE(WriteFile(folder.filePath("small.dic"),
                              "8\nleaves\nthe\ncat\nhello\nphone\nLondon\ndon't\ncaf\xE9\n"));
        EXPECT_TRUE(WriteUserDictionary(folder.filePath("own.tlx"), {"Kenji", "sempai"}));
        settings.MainDictionaries = {folder.filePath("missing.dic"), folder.filePath("small.dic")};
        settings.UserDictionaries = {folder.filePath("own.tlx")};
    }

    /// The words asked about, when each is ignored.
    QStringList doubted()
    {
        const Speller speller(settings);
        SpellCheck check(script, settings, speller);
        QStringList words;
        while (const auto misspelling = check.next())
            words.append(misspelling->word);
        return words;
    }

    QStringList doubtedIn(const QString& text)
    {
        Load(script, {Dialogue(0, 1, text)});
        return doubted();
    }

    QTemporaryDir folder;
    Settings settings = TestSettings();
    Script script;
};

} // namespace

TEST_F(Spelling, ReadsWordsAsAViewerDoes)
{
    EXPECT_THAT(doubtedIn(R"({\fnOdd}'The' {\k5}hel{\k5}lo\ncat\Ndon't, café 42 Sempai KENJI {zz)"),
                ElementsAre("zz"));
}

TEST_F(Spelling, ChecksDialogueFromTheCurrentRowOrInTheSelection)
{
    Load(script, {Dialogue(0, 1, "aa"), Dialogue(0, 1, "bb"), Event(EventType::Comment, 0, 1, "cc"),
                  Dialogue(0, 1, "dd")});
    script.setCurrentRow(1);
    EXPECT_THAT(doubted(), ElementsAre("bb", "dd"));
    script.select({0, 2});
    EXPECT_THAT(doubted(), ElementsAre("aa", "bb"));
    EXPECT_FALSE(script.ScriptChanged());
}

TEST_F(Spelling, EachOptionDecidesAboutItsKindOfWord)
{
    const struct {
        bool Settings::*option;
        bool valueThatAccepts;
        const char* text;
    } cases[] = {
        {&Settings::IgnoreAllCaps, true, "XYZ"},     {&Settings::IgnoreCapitalised, true, "Xyz"},
        {&Settings::IgnoreMixedCase, true, "xYz"},   {&Settings::IgnoreDigits, true, "x2z"},
        {&Settings::CaseSensitive, false, "london"}, {&Settings::CaseSensitive, false, "kenji"},
        {&Settings::DoubleWords, false, "The the"},  {&Settings::AutoCorrect, true, "teh"},
    };
    for (const auto& each : cases) {
        settings.*each.option = each.valueThatAccepts;
        EXPECT_THAT(doubtedIn(each.text), IsEmpty()) << each.text;
        EXPECT_THAT(doubtedIn("xyz"), ElementsAre("xyz"));
        settings.*each.option = !each.valueThatAccepts;
        EXPECT_EQ(doubtedIn(each.text).size(), 1) << each.text;
    }
}

TEST_F(Spelling, EachOptionBringsItsKindOfSuggestion)
{
    const struct {
        bool Settings::*option;
        const char* word;
        const char* suggestion;
    } cases[] = {
        {&Settings::Typographic, "cas", "cat"},   {&Settings::Typographic, "Senpai", "Sempai"},
        {&Settings::Phonetic, "Leevs", "Leaves"}, {&Settings::Phonetic, "fone", "phone"},
        {&Settings::Phonetic, "Kengee", "Kenji"}, {&Settings::SuggestSplit, "thecat", "the cat"},
    };
    const Speller speller(settings);
    for (const auto& each : cases) {
        EXPECT_THAT(speller.suggestions(each.word), Contains(each.suggestion));
        settings.*each.option = false;
        EXPECT_THAT(speller.suggestions(each.word), Not(Contains(each.suggestion)));
        settings.*each.option = true;
    }
}

TEST_F(Spelling, AutoCorrectMendsOnlyCapitalsAndSwappedLetters)
{
    settings.AutoCorrect = true;
    EXPECT_THAT(doubtedIn("THe cta london Hlelo cas"), ElementsAre("cas"));
    EXPECT_EQ(script.row(0).Text, "The cat London Hello cas");
}

TEST_F(Spelling, ACorrectionChangesOnlyItsOwnLetters)
{
    const struct {
        const char* before;
        const char* replacement;
        const char* after;
    } cases[] = {
        {R"({a\Nb}kat\n{\i1}the \0 )", "cat", R"({a\Nb}cat\n{\i1}the \0 )"},
        {R"({\k5}hal{\k6}lo{\k7} cat)", "hello", R"({\k5}hel{\k6}lo{\k7} cat)"},
        {R"(hell{\i0} cat)", "hello", R"(hello{\i0} cat)"},
        {"the the cat", "", "the cat"},
        {R"(the\nthe cat)", "", R"(the\ncat)"},
        {"zz", "zz zz", "zz zz"},
    };
    const Speller speller(settings);
    for (const auto& each : cases) {
        Load(script, {Dialogue(0, 1, each.before)});
        SpellCheck check(script, settings, speller);
        ASSERT_TRUE(check.next());
        check.change(each.replacement);
        EXPECT_FALSE(check.next()) << each.before;
        EXPECT_EQ(script.row(0).Text, each.after);
    }
}

TEST_F(Spelling, ChangeAllAndIgnoreAllHoldForTheRestOfTheRun)
{
    Load(script, {Dialogue(0, 1, "kat, zz kat"), Dialogue(0, 1, "zz kat yy")});
    const Speller speller(settings);
    SpellCheck check(script, settings, speller);
    ASSERT_TRUE(check.next());
    check.changeAll("kitten");
    ASSERT_TRUE(check.next());
    check.ignoreAll();
    EXPECT_EQ(check.next().value().word, "yy");
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("kitten, zz kitten", "zz kitten yy"));
}
