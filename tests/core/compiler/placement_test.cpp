#include "core/compiler/placement.h"

#include "support/compiling.h"

using testing::ElementsAre;

namespace {

class Placement : public CompilerTest {
protected:
    /// For each item, how many lines it stands above the bottom margin.
    std::vector<int> levels(std::vector<EventRow> events)
    {
        const int line = items({Dialogue(0, 1)})[0].size.height();
        std::vector<int> levels;
        for (const PlayItem& item : items(std::move(events)))
            levels.push_back((450 - item.position.y() - item.size.height()) / line);
        return levels;
    }
};

} // namespace

TEST_F(Placement, FollowsTheAlignmentAndTheMarginsInForce)
{
    style().Shadow = 2;
    const auto placed = [&](const QString& code) {
        EventRow event = Dialogue(0, 100, code + "Line");
        event.MgnL = 50;
        return items({event})[0];
    };
    const SubtitleLayout text = placed("").Layout;
    EXPECT_EQ(placed("{\\a1}").position, QPoint(49, 480 - 30 - (text.Height + 10)));
    EXPECT_EQ(placed("{\\a7}").position, QPoint(640 - 30 - text.Width - 12, 29));
    EXPECT_EQ(placed("{\\a10}").position,
              QPoint((560 - text.Width - 8) / 2 + 48, (480 - text.Height - 8) / 2));
}

TEST_F(Placement, CentresAPictureUnlessItHasItsOwnLeftMargin)
{
    style().Alignment = 5;
    EventRow event = picture();
    EXPECT_EQ(items({event})[0].rect(), QRect(269, 400, 101, 50));
    event.MgnL = 7;
    event.MgnV = 10;
    EXPECT_EQ(items({event})[0].rect(), QRect(7, 420, 101, 50));
}

TEST_F(Placement, StacksCollidingLinesInTheNearestGapThatFits)
{
    EXPECT_THAT(
        levels({Dialogue(0, 100), Dialogue(10, 500), Dialogue(100, 500, "a\\Nb"), Dialogue(110, 500)}),
        ElementsAre(0, 1, 2, 0));

    header.ScriptCollisions = true;
    EXPECT_THAT(levels({Dialogue(0, 900), Dialogue(10, 100), Dialogue(50, 200), Dialogue(900, 950)}),
                ElementsAre(2, 1, 0, 0));
}

TEST_F(Placement, StacksTopTitlesDownwards)
{
    style().Alignment = 6;
    const auto stacked = items({Dialogue(0, 100), Dialogue(0, 100)});
    EXPECT_EQ(stacked[0].position.y(), 29);
    EXPECT_EQ(stacked[1].position.y(), 29 + stacked[0].size.height());
}

TEST_F(Placement, MovesNothingForALineWithAPlaceOfItsOwn)
{
    EventRow indented = Dialogue(0, 100);
    indented.MgnL = 40;
    EXPECT_THAT(levels({WithEffect(Dialogue(0, 100), "Scroll up"), indented, indented,
                        Dialogue(0, 100, "{\\a2}Line"), Dialogue(0, 100)}),
                testing::Each(0));
}

TEST_F(Placement, AnItemDroppedWhereItStandsStaysThereHoweverOften)
{
    const auto expectSteady = [&](PlayItem item) {
        const QRect before = item.rect();
        for (int drop = 0; drop < 3; ++drop) {
            ApplyMargins(item, MarginsAt(item, item.position, settings.playFrame()), settings);
            EXPECT_EQ(item.rect(), before) << item.Layout.Style.Alignment << qPrintable(item.Text);
        }
    };
    expectSteady(items({picture()})[0]);
    const QString wrapping = QString("i ill wide words ").repeated(7);
    for (const int alignment : {1, 2, 3, 5, 6, 7, 9, 10, 11}) {
        for (const int variant : {0, 1, 2, 3}) {
            style().Alignment = alignment;
            style().Shadow = variant;
            settings.SmartWrap = variant > 1;
            expectSteady(items({Dialogue(0, 100, wrapping)})[0]);
            const auto stacked = items({Dialogue(0, 100), Dialogue(0, 100, "Linei")});
            expectSteady(
                stacked[alignment < 9 ? 1 : 0]); // A middle title has no margin to hold it elsewhere.
        }
    }
}

TEST_F(Placement, MarginsHoldAnItemWhereItIsDroppedAndNeverFallBelowOne)
{
    PlayItem item = items({Dialogue(0, 100)})[0];
    for (const QPoint place : {QPoint(200, 100), QPoint(-3, 100)}) {
        ApplyMargins(item, MarginsAt(item, place, settings.playFrame()), settings);
        EXPECT_EQ(item.position, place);
    }
    const Margins outside = MarginsAt(item, {-90, 500}, settings.playFrame());
    EXPECT_EQ(outside.MarginL, 1);
    EXPECT_EQ(outside.MarginV, 1);
}
