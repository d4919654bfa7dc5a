#include "core/editing/split_join.h"

#include "support/scripts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(SplitEvent, SharesTextAndTime)
{
    const struct {
        const char* text;
        int caret;
        const char* first;
        const char* second;
        Hundredths firstDuration;
    } cases[] = {
        {"Hello, world", 7, "Hello,", "world", 175},
        {"One two three", 13, "One", "two three", 92},
        {"Hello world", 0, "H", "ello world", 27},
        {R"(First line\NSecond line)", 0, "First line", "Second line", 150},
        {R"({\i1}Hello {\b1}big world)", 20, R"({\i1}Hello {\b1}big)", R"({\b1\i1}world)", 240},
        {R"({\i1}Hello there)", 5, "", R"({\i1}Hello there)", 93},
        {R"({\i1}Long-{\i0} ones)", 0, R"({\i1}Long-)", R"({\i1}{\i0}ones)", 150},
        {"\U0001F600abc", 0, "\U0001F600", "abc", 120},
    };
    for (const auto& each : cases) {
        Script script;
        Load(script, {Dialogue(100, 400, "Not the typed text")});
        ASSERT_EQ(SplitEvent(script, {each.text, each.caret}), true);
        const Hundredths middle = 100 + each.firstDuration;
        EXPECT_THAT(script.events(),
                    ElementsAre(Dialogue(100, middle, each.first), Dialogue(middle, 400, each.second)));
    }
}

TEST(SplitEvent, ChangesNothingWhereItCannotSplit)
{
    Script script;
    Load(script, {Dialogue(0, 100), Event(EventType::Comment, 0, 100, "A note")});
    for (const char* text : {"", "a", "{\\i1}", "{\\i1}a"})
        EXPECT_EQ(SplitEvent(script, {text}), false) << text;
    script.select({0, 1});
    EXPECT_EQ(SplitEvent(script, {"a b"}).error().text, "Can only split one row at a time");
    script.setCurrentRow(1);
    EXPECT_EQ(SplitEvent(script, {"a b"}).error().text, "Only Dialogue events can be split");
    script.setCurrentRow(2);
    EXPECT_EQ(SplitEvent(script, {"a b"}), false);
    EXPECT_FALSE(script.ScriptChanged());
}

TEST(JoinEvents, CoversBothEventsOnOneLine)
{
    Script script;
    const EventRow note = Event(EventType::Comment, 0, 100, "A note");
    Load(script, {Dialogue(200, 500, R"( One\ntwo )"), Dialogue(100, 400, R"( three\Nfour)"), note});
    EXPECT_EQ(JoinEvents(script).error().text, "Highlight the two adjacent rows you want to join");
    script.select({1, 2});
    EXPECT_EQ(JoinEvents(script).error().text, "Only Dialogue events can be joined");

    script.select({0, 1});
    ASSERT_TRUE(JoinEvents(script));
    EXPECT_THAT(script.events(), ElementsAre(Dialogue(100, 500, "One two three four"), note));
    EXPECT_EQ(script.selection(), RowRange::only(0));
}
