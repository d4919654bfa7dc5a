#include "core/compiler/placement.h"
#include "core/textlayout/render.h"
#include "support/compiling.h"

#include <QRegion>

using testing::ElementsAre;

namespace {

class KaraokeSteps : public CompilerTest {
protected:
    PlayItem sung(const QString& text, bool continuous)
    {
        settings.KaraokeCont = continuous;
        return items({WithEffect(Dialogue(100, 900, text), "Karaoke")})[0];
    }
};

std::vector<Hundredths> Times(const PlayItem& item)
{
    std::vector<Hundredths> times;
    for (const KaraokeStep& step : item.KaraokeSteps)
        times.push_back(step.StepTime);
    return times;
}

void ExpectStepsTileTheText(const PlayItem& item)
{
    QRegion left;
    for (const QRect& line : LineRects(item.Layout))
        left += line;
    for (const KaraokeStep& step : item.KaraokeSteps) {
        EXPECT_EQ(left & step.StepRect, QRegion(step.StepRect));
        left -= step.StepRect;
    }
    EXPECT_TRUE(left.isEmpty());
}

} // namespace

TEST_F(KaraokeSteps, OneForEachSyllableWhateverItsWordsAndCodes)
{
    const PlayItem item = sung(R"({\k20}Hel{\k30}lo {\i1}my {\k-5}dear\N{\k40}friend)", false);
    EXPECT_THAT(Times(item), ElementsAre(0, 20, 50, 50));
    ExpectStepsTileTheText(item);
}

TEST_F(KaraokeSteps, ASyllableThatWrapsSharesItsTimeBetweenTheLines)
{
    const PlayItem item = sung(R"({\k100}la\Nla)", false);
    EXPECT_THAT(Times(item), ElementsAre(0, 50));
    ExpectStepsTileTheText(item);
}

TEST_F(KaraokeSteps, ContinuousOnesAreNarrowAndSpreadOverTheSyllable)
{
    const PlayItem item = sung(R"({\k100}Hello {\k0}you)", true);
    const std::vector<Hundredths> times = Times(item);
    ASSERT_GT(times.size(), 10U);
    EXPECT_EQ(times.front(), 0);
    EXPECT_NEAR(times[times.size() / 2], 50, 10);
    EXPECT_EQ(times.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(times));
    ExpectStepsTileTheText(item);
}

TEST_F(KaraokeSteps, FollowTheTextWhenNewMarginsWrapIt)
{
    PlayItem item = sung(R"({\k10}several {\k10}longish {\k10}words)", false);
    ApplyMargins(item, {260, 260, 30}, settings);
    ASSERT_GT(item.Layout.Lines.size(), 1U);
    EXPECT_THAT(Times(item), ElementsAre(0, 10, 20));
    ExpectStepsTileTheText(item);
}

TEST_F(KaraokeSteps, StayFewAndInOrderForAbsurdCodes)
{
    const PlayItem item = sung(QString(R"({\fs9000\k2000000000}WWWW)").repeated(4), true);
    EXPECT_LE(item.KaraokeSteps.size(), 1000U);
    EXPECT_TRUE(std::ranges::is_sorted(Times(item)));
}
