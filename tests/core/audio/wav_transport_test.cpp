#include "core/audio/wav_transport.h"

#include "core/audio/wav_model.h"
#include "core/base/progress.h"
#include "support/fake_sound.h"
#include "support/scripts.h"
#include "support/wavs.h"

#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

/// Ten seconds at 1,000 samples a second, 20 to a pixel.
class WavTransportTest : public testing::Test {
protected:
    WavTransportTest()
    {
        Progress progress;
        model.setPanelWidth(500);
        model.load(ScanWav(WriteWav(folder.filePath("a.wav"), Tone(10'000)), 500, progress).value());
    }

    /// How many samples the last sound had.
    qint64 playedOut()
    {
        sound.advance(1min);
        EXPECT_FALSE(transport.WavPlaying());
        return std::ssize(sound.played.back().samples);
    }

    QTemporaryDir folder;
    Settings settings = TestSettings();
    FakeSound sound;
    WavModel model{settings};
    WavTransport transport{model, sound};
};

TEST_F(WavTransportTest, PlayCarriesTheStartAlongAndSelectsFromWhereItStops)
{
    model.select({100, 150});
    ASSERT_TRUE(transport.PlayWav());
    sound.advance(1234ms);
    EXPECT_EQ(model.selection().start, 223);
    transport.stop();
    EXPECT_EQ(model.selection(), (WavSpan{223, 423}));

    ASSERT_TRUE(transport.PlayWav());
    sound.advance(7s);
    transport.stop();
    EXPECT_EQ(model.selection(), (WavSpan{923, 1000}));

    ASSERT_TRUE(transport.PlayWav());
    EXPECT_EQ(playedOut(), 770);
    EXPECT_EQ(model.selection(), (WavSpan{1000, 1000}));
}

TEST_F(WavTransportTest, ASelectionPlaysToItsEndOrThatOfTheSound)
{
    const std::tuple<WavSpan, int, int> cases[] = {
        // The selection, its samples, and those of its last half second.
        {{100, 350}, 2500, 500},
        {{10, 30}, 200, 300},
        {{300, 200}, 0, 500},
        {{900, 5000}, 1000, 0},
    };
    for (const auto& [selection, whole, last] : cases) {
        model.select(selection);
        ASSERT_TRUE(transport.playSelection());
        EXPECT_EQ(playedOut(), whole);
        ASSERT_TRUE(transport.PlayEndOfWavSel());
        EXPECT_EQ(playedOut(), last);
        EXPECT_EQ(model.selection(), selection);
    }
}

TEST_F(WavTransportTest, MovingTheEndWhileItPlaysMovesWhereItStops)
{
    model.select({0, 200});
    ASSERT_TRUE(transport.playSelection());
    sound.advance(1s);
    model.stepEdge(&WavSpan::end, 10);
    EXPECT_EQ(playedOut(), 2100);
}

TEST_F(WavTransportTest, ASweepPlaysWhatThePointerPassedInEitherDirection)
{
    transport.sweepTo(100);
    transport.sweepTo(110);
    EXPECT_EQ(playedOut(), 200);
    transport.sweepTo(105);
    transport.sweepTo(90);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.playing(); }));
    EXPECT_EQ(playedOut(), 400);
}

TEST_F(WavTransportTest, TheSelectionsEndsStayWithinTheWavAndStepBackRestoresBoth)
{
    model.select({5, 995});
    model.stepEdge(&WavSpan::start, -10);
    model.stepEdge(&WavSpan::end, 10);
    EXPECT_EQ(model.selection(), (WavSpan{0, 1000}));

    model.select({100, 200});
    model.placeEdge(&WavSpan::start, 9999);
    model.placeEdge(&WavSpan::end, -50);
    EXPECT_EQ(model.selection(), (WavSpan{1000, 0}));
    for (int times = 0; times < 2; ++times) {
        model.stepBack();
        EXPECT_EQ(model.selection(), (WavSpan{100, 200}));
    }
}

TEST_F(WavTransportTest, AnEventIsSelectedAsFarAsItLiesWithinTheWav)
{
    EXPECT_TRUE(model.selectEvent(300, 1300, 300));
    EXPECT_EQ(model.selection(), (WavSpan{0, 1000}));
    EXPECT_FALSE(model.selectEvent(299, 500, 300));
    EXPECT_EQ(model.selection(), (WavSpan{0, 200}));
    EXPECT_FALSE(model.selectEvent(400, 1301, 300));
    EXPECT_EQ(model.selection(), (WavSpan{100, 1001}));
}

} // namespace
