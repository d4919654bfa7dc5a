#include "core/audio/wav_player.h"

#include "core/audio/beeper.h"
#include "platform/files.h"
#include "support/fake_sound.h"
#include "support/wavs.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

Result<void> PlayWhole(WavPlayer& player, const QString& path)
{
    return ReadWavHeader(path).and_then(
        [&](const WavFile& wav) { return player.play(wav, 0, wav.frameCount); });
}

class WavPlayerTest : public testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath("a.wav");
    FakeSound sound;
    WavPlayer player{sound};
    QSignalSpy finished{&player, &WavPlayer::finished};
};

TEST_F(WavPlayerTest, PlaysEveryOrdinaryKindOfSample)
{
    const QByteArray extensiblePcm = QByteArray::fromHex("1600 1800 03000000 0100") + QByteArray(14, 0);
    const std::pair<WavLayout, const char*> cases[] = {
        {{.bits = 8}, "c0 00"},
        {{.channels = 2, .bits = 16}, "0040 0080"},
        {{.channels = 2, .bits = 24, .tag = 0xFFFE, .extension = extensiblePcm}, "ff0040 110080"},
        {{.bits = 32}, "ffff0040 00000080"},
        {{.bits = 32, .tag = 3}, "0000003f 000000c1"},
    };
    for (const auto& [layout, samples] : cases) {
        ASSERT_TRUE(
            WriteFile(path, RiffWave(Chunk("JUNK", "x") + FormatChunk(layout) +
                                     Chunk("data", QByteArray::fromHex(samples)) + Chunk("LIST", "end"))));
        ASSERT_TRUE(PlayWhole(player, path)) << samples;
        sound.advance(1s);
        EXPECT_EQ(sound.played.back().format, (SoundFormat{1000, layout.channels}));
        EXPECT_THAT(sound.played.back().samples,
                    ElementsAre(testing::AnyOf(16383, 16384), testing::Le(-MaxLevel)));
    }
    EXPECT_FALSE(PlayWhole(player, WriteWav(path, "compressed", {.tag = 2})));
    EXPECT_FALSE(PlayWhole(player, WriteWav(path, "no channels", {.channels = 0})));
}

TEST_F(WavPlayerTest, ASectionIsCutToTheFileAndEndsWithItsSound)
{
    const WavFile wav = ReadWavHeader(WriteWav(path, Tone(11025), {.rate = 11025})).value();
    const std::array<int, 4> cases[] = {
        // Start, end, samples heard, last position.
        {1, 9, 882, 992}, {-50, 9, 992, 992}, {80, 500, 2205, 11025}, {200, 300, 0, 11025}, {20, 10, 0, 2205},
    };
    for (const auto& [start, end, heard, position] : cases) {
        finished.clear();
        ASSERT_TRUE(player.playSection(wav, start, end));
        sound.advance(2s);
        EXPECT_EQ(std::ssize(sound.played.back().samples), heard) << start;
        EXPECT_EQ(player.position(), position);
        EXPECT_EQ(finished.size(), 1);
        EXPECT_FALSE(player.playing());
    }
}

TEST_F(WavPlayerTest, EndsWhenTheEndIsMovedBehindItOrTheDeviceGoes)
{
    ASSERT_TRUE(PlayWhole(player, WriteWav(path, Tone(5000))));
    sound.advance(1s);
    player.setEnd(500);
    sound.advance(10ms);
    EXPECT_EQ(finished.size(), 1);

    ASSERT_TRUE(PlayWhole(player, path));
    sound.unplug();
    EXPECT_EQ(finished.size(), 2);
    EXPECT_FALSE(PlayWhole(player, path));
    EXPECT_FALSE(player.playing());
}

TEST_F(WavPlayerTest, ABeepIsShortAndAudible)
{
    Beeper beeper(sound);
    beeper.beep();
    sound.advance(200ms);
    EXPECT_FALSE(sound.playing());
    EXPECT_GT(std::ranges::max(sound.played.at(0).samples), 10000);
}

} // namespace
