#include "core/audio/wav_file.h"

#include "platform/files.h"
#include "support/printers.h"
#include "support/wavs.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

class WavFileTest : public testing::Test {
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = folder.filePath("a.wav");
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }

    QTemporaryDir folder;
    const QByteArray data = Chunk("data", Tone(10));
};

TEST_F(WavFileTest, FindsTheSamplesBehindALongFormatBlockAndOddChunks)
{
    const auto wav = ReadTimingWavHeader(
        write(RiffWave(FormatChunk({.rate = 22050, .extension = "xx"}) + Chunk("LIST", "odd") + data)));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format, SoundFormat{22050});
    EXPECT_EQ(wav->dataOffset, 58);
    EXPECT_EQ(wav->frameCount, 10);
}

TEST_F(WavFileTest, EachRefusalHasItsMessage)
{
    const QByteArray huge("\xFE\xFF\xFF\xFF");
    const std::pair<QByteArray, QString> cases[] = {
        {"RIFX", "Wav file no longer exists, or is invalid"},
        {Chunk("RIFF", "AVI "), "File is not a valid wav."},
        {RiffWave(Chunk("JUNK", "") + FormatChunk() + data), "File is not a valid wav.."},
        {RiffWave(FormatChunk({.channels = 2, .tag = 2}) + data), "File is not a Microsoft PCM wav"},
        {RiffWave(FormatChunk({.channels = 4, .bits = 16}) + data),
         "Sorry, MQL can only process wavs in mono\r\rThis is a stereo wav file"},
        {RiffWave(FormatChunk({.bits = 16}) + data),
         "Sorry, MQL can only process wavs in 8-bit sampling\r\rThis wav uses  16-bit sampling"},
        {RiffWave(FormatChunk({.rate = 0}) + data), "Cannot open wav file"},
        {RiffWave(FormatChunk({.rate = 0xFFFFFFFF}) + data), "Cannot open wav file"},
        {RiffWave(FormatChunk().replace(4, 4, huge) + data), "fmt chunk too big 62 4294967294"},
        {RiffWave(FormatChunk()), "No data found in wav. 62"},
        {RiffWave(FormatChunk() + "LIST" + huge + data), "No data found in wav.. 62"},
    };
    for (const auto& [bytes, message] : cases) {
        const auto wav = ReadTimingWavHeader(write(bytes));
        ASSERT_FALSE(wav) << message.toStdString();
        EXPECT_EQ(wav.error().text, message);
        EXPECT_EQ(wav.error().title, "Load failed");
    }
    EXPECT_EQ(ReadTimingWavHeader(folder.filePath("gone.wav")).error().text,
              "Wav file no longer exists, or is invalid");
    EXPECT_EQ(ReadTimingWavHeader(folder.path()).error().text, "Cannot open wav file");
}

TEST_F(WavFileTest, AHeaderCutShortAnywhereIsRefused)
{
    const QByteArray whole = RiffWave(FormatChunk() + data);
    for (int length = 0; length < 44; ++length) {
        const QString path = write(whole.first(length));
        EXPECT_FALSE(ReadTimingWavHeader(path)) << length;
        EXPECT_FALSE(ReadWavHeader(path)) << length;
    }
}

TEST_F(WavFileTest, TheHeaderThatIsWrittenIsTheUsualOne)
{
    EXPECT_EQ(TimingWavHeader(44100, 3) + QByteArray("abc\0", 4),
              RiffWave(FormatChunk({.rate = 44100}) + Chunk("data", "abc")));
}

} // namespace
