#include "core/playback/visible_region.h"
#include "support/played_script.h"

#include <gtest/gtest.h>

namespace {

class PlaybackEffects : public testing::Test, public PlayedScript {};

EventRow Song()
{
    return WithEffect(Dialogue(0, 40, "{\\k10}one {\\k10}two {\\k10}three"), "Karaoke");
}

} // namespace

TEST_F(PlaybackEffects, KaraokeHighlightsOneSyllableOrAllThatHaveBeenSung)
{
    settings.KaraokeCont = false;
    for (const bool all : {false, true}) {
        settings.KaraokeHighlightsAll = all;
        play({Song()});
        const QRect first = boxOf();
        wait(9);
        EXPECT_EQ(boxOf(), first);
        wait(1);
        EXPECT_GT(boxOf().right(), first.right());
        EXPECT_EQ(boxOf().left() == first.left(), all);
    }
}

TEST_F(PlaybackEffects, ARestartPlaysTheScriptAgainWithItsHighlights)
{
    play({Song(), Event(EventType::Command, 30, 31, "MQL:Restart")});
    wait(15);
    const QImage firstTime = run->frame().copy();
    wait(15);
    EXPECT_TRUE(boxOf().isNull());
    wait(15);
    EXPECT_TRUE(run->frame() == firstTime);
}

TEST_F(PlaybackEffects, MovingItemsAreCutToTheirBandAndMoveByTheirDelay)
{
    struct Case {
        EffectKind effect;
        Movement movement;
        QPoint position;
        int passes;
        VisibleRegion expected;
    };
    using enum EffectKind;
    const std::vector<Case> cases = {
        {ScrollUp, {0, 400, 100}, {10, 0}, 1, {}},
        {ScrollUp, {-5, 400, 100}, {10, 0}, 2, {{10, 398}, {0, 0, 80, 1}}},
        {ScrollUp, {3, 400, 100}, {-9, 0}, 152, {{0, 350}, {0, 0, 80, 40}}},
        {ScrollUp, {1, 400, 100}, {600, 0}, 310, {{600, 100}, {0, 10, 39, 30}}},
        {ScrollUp, {1, 400, 100}, {10, 0}, 340, {}},
        {ScrollUp, {1, 200, 200}, {10, 0}, 20, {}},
        {ScrollUp, {1, MaxTextExtent, -MaxTextExtent}, {10, 0}, 20, {}},
        {Banner, {1, 640, 0}, {0, -4}, 2, {{638, 0}, {0, 0, 1, 40}}},
        {Banner, {1, 640, 0}, {0, 450}, 700, {{0, 450}, {60, 0, 20, 29}}},
        {None, {}, {560, 440}, 9, {{560, 440}, {0, 0, 80, 40}}},
    };
    for (const Case& c : cases) {
        const PlayItem item{.Kind = EventType::Picture,
                            .position = c.position,
                            .size = {80, 40},
                            .Effect = c.effect,
                            .movement = c.movement};
        const VisibleRegion part = VisibleRegionOf(item, settings, c.passes);
        EXPECT_EQ(part.source, c.expected.source) << "case " << &c - cases.data();
        EXPECT_EQ(part.to, c.expected.to) << "case " << &c - cases.data();
    }
}

TEST_F(PlaybackEffects, MovingTextKeepsItsShapeWithOrWithoutARunIn)
{
    const QString text = "Storm warning for the coast";
    play({Dialogue(0, 9, text)}, PlayMode::Play);
    const QImage standing = run->frame().copy(boxOf());

    for (const auto& [effect, step] : {std::pair("Banner;1", QPoint(-1, 0)), {"Scroll up;1", {0, -1}}}) {
        std::vector<QRect> boxes;
        for (const bool regulated : {false, true}) {
            settings.RegulateScroll = regulated;
            play({WithEffect(Dialogue(0, 999, text), effect)}, PlayMode::Play);
            wait(step.x() != 0 ? 600 : 140);
            boxes.push_back(boxOf());
            wait(1);
            EXPECT_EQ(boxOf(), boxes.back().translated(step)) << effect;
            EXPECT_TRUE(run->frame().copy(boxOf()) == standing) << effect;
        }
        EXPECT_EQ(boxes[0], boxes[1]) << effect;
    }
}

TEST_F(PlaybackEffects, TextFarLargerThanTheFrameStillPlays)
{
    const QString huge = "{\\fs2000}" + QString("WWWW ").repeated(400);
    play({Dialogue(0, 9, huge), WithEffect(Dialogue(0, 9, huge), "Banner;-99999999999"),
          WithEffect(Dialogue(0, 9, huge), "Scroll up;1;1e30;-1e30")});
    wait(5);
    EXPECT_EQ(run->state(), PlayState::Running);
}
