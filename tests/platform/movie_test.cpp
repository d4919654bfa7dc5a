#include "platform/movie.h"

#include "platform/files.h"
#include "platform/sound.h"
#include "support/movie_file.h"
#include "support/sound_loopback.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MovieTest : public testing::Test {
protected:
    MovieTest()
    {
        QObject::connect(movie.get(), &MoviePlayer::frameReady,
                         [this](const QImage& frame) { frames += frame; });
    }

    bool waitForFrames(int count)
    {
        frames.clear();
        return QTest::qWaitFor([&] { return frames.size() >= count; }, 20'000);
    }

    QTemporaryDir folder;
    QList<QImage> frames;
    std::unique_ptr<MoviePlayer> movie = SystemMoviePlayer();
};

} // namespace

TEST_F(MovieTest, PlaysWithoutASoundDeviceAndGivesWayToTheNextMovie)
{
    ASSERT_TRUE(WriteMovie(folder.filePath("red #1.avi"), "red", {64, 48}, 500, true));
    ASSERT_TRUE(WriteMovie(folder.filePath("blue.avi"), "blue", {32, 32}, 500));

    movie->play(folder.filePath("red #1.avi"));
    ASSERT_TRUE(waitForFrames(3));
    EXPECT_EQ(frames.last().size(), QSize(64, 48));
    EXPECT_GT(frames.last().pixelColor(10, 10).red(), 200);

    movie->play(folder.filePath("blue.avi"));
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(frames.first().size(), QSize(32, 32));
    EXPECT_GT(frames.first().pixelColor(10, 10).blue(), 200);
}

TEST_F(MovieTest, PausesResumesAndStops)
{
    ASSERT_TRUE(WriteMovie(folder.filePath("a.avi"), "green", {32, 32}, 500));
    movie->prepare();
    movie->play(folder.filePath("a.avi"));
    ASSERT_TRUE(waitForFrames(2));

    movie->setPaused(true);
    frames.clear();
    QTest::qWait(300);
    EXPECT_LE(frames.size(), 2); // Those under way.

    movie->setPaused(false);
    ASSERT_TRUE(waitForFrames(3));

    movie->stop();
    frames.clear();
    QTest::qWait(100);
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(MovieTest, AMissingOrBrokenFileGivesNoFrames)
{
    ASSERT_TRUE(WriteFile(folder.filePath("broken.avi"), "RIFF....AVI not a movie"));
    for (const char* name : {"missing.avi", "broken.avi", ""}) {
        movie->play(folder.filePath(name));
        QTest::qWait(50);
        movie->setPaused(true);
        movie->setPaused(false);
    }
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(MovieTest, ItsSoundIsHeard)
{
    SoundLoopback loopback;
    const auto sound = SystemSound();
    const auto input = sound->capture(0, 11025);
    ASSERT_TRUE(input);
    bool heard = false;
    QObject::connect(input.get(), &SoundInput::captured, [&](std::span<const qint16> samples) {
        heard = heard || std::ranges::any_of(samples, [](qint16 sample) { return sample > 5000; });
    });

    ASSERT_TRUE(WriteMovie(folder.filePath("a.avi"), "green", {32, 32}, 500, true));
    movie->play(folder.filePath("a.avi"));
    EXPECT_TRUE(waitForFrames(3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard; }, 20'000));
    movie->stop();
}
