#include "core/styles/restyle_rows.h"

#include "support/scripts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct RestyleRows : testing::Test {
    RestyleRows()
    {
        script.setUndoEnabled(true);
        Load(script, {Dialogue(0, 100, "a"), Dialogue(0, 200, R"({\i1}b)")});
    }

    QString lastStep() const { return script.history().nextUndo()->Desc; }

    Script script;
    const EventRow typed = Dialogue(0, 50, "typed");
    const TransitionEffect karaoke{EffectKind::Karaoke};
};

} // namespace

TEST_F(RestyleRows, KaraokeTimesEachRowByItsOwnDurationAndIsCancelledInOneStep)
{
    script.select({0, 1});
    SetEffect(script, typed, karaoke);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre(R"({\k50}typed)", R"({\k200}{\i1}b)"));
    EXPECT_EQ(script.row(0).End, 100);
    EXPECT_EQ(lastStep(), "Multiple Effect Changes");

    CancelEffect(script, script.row(0));
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("typed", R"({\i1}b)"));
    EXPECT_THAT(Cells(script, Column::Effect), ElementsAre("", ""));
    script.undo();
    EXPECT_THAT(Cells(script, Column::Effect), ElementsAre("Karaoke", "Karaoke"));
}

TEST_F(RestyleRows, KaraokeChosenAgainKeepsTheTimingAndAnotherEffectDropsIt)
{
    SetEffect(script, typed, karaoke);
    EXPECT_FALSE(SetEffect(script, script.row(0), karaoke));
    EXPECT_EQ(script.row(0).Text, R"({\k50}typed)");

    SetEffect(script, script.row(0), {EffectKind::Banner, 5});
    EXPECT_EQ(script.row(0).Text, "typed");
    EXPECT_EQ(lastStep(), "Effect Change");
}

TEST_F(RestyleRows, TheNewEventRowBecomesAWholeEvent)
{
    script.setCurrentRow(2);
    CancelEffect(script, Dialogue(0, 50, ""));
    EXPECT_FALSE(script.ScriptChanged());

    CancelOverrides(script, Dialogue(0, 50, R"({\b1}typed)"));
    EXPECT_EQ(script.row(2), typed);
    EXPECT_EQ(lastStep(), "Override Cancels");
}

TEST_F(RestyleRows, SeveralRowsAllGetOneLeadingBlockWhateverTextIsSelected)
{
    StyleDef wanted = DefaultStyle();
    wanted.Fontsize = 9;
    script.select({0, 1});
    SetOverrides(script, typed, {1, 2}, DefaultStyle(), wanted);
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre(R"({\fs9}typed)", R"({\fs9}b)"));
    EXPECT_EQ(lastStep(), "Multiple Style Overrides");
}
