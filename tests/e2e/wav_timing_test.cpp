#include "platform/files.h"
#include "support/desktop.h"
#include "support/script_files.h"
#include "support/sound_loopback.h"
#include "support/wavs.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

constexpr int RecordingRate = 11025;

QString PutScript(const Desktop& desktop)
{
    return PutFile(desktop.path("lines.mql"),
                   "[Script Info]\r\nTitle: Lines\r\nOriginal Script: Us\r\nScriptType: v4.00\r\n[Events]\r\n"
                   "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
                   "Dialogue: Marked=0,0:01:00.00,0:01:02.00,*Default,,0000,0000,0000,,One\r\n"
                   "Dialogue: Marked=0,0:01:03.00,0:01:05.00,*Default,,0000,0000,0000,,Two\r\n");
}

/// Seconds of 8-bit samples that stand well away from silence.
double LoudSeconds(const QByteArray& samples)
{
    return static_cast<double>(std::ranges::count_if(
               samples, [](char sample) { return std::abs(static_cast<quint8>(sample) - 128) > 50; })) /
           RecordingRate;
}

TEST(Program, TimesLinesAgainstAWavOnAMachineWithoutSound)
{
    Desktop desktop;
    const QString wav = WriteWav(desktop.path("speech.wav"), Tone(10'000));
    const QString script = PutScript(desktop);
    desktop.start({script});
    desktop.waitForWindow("lines.mql");
    desktop.press({"alt+t", "w", "space"});
    desktop.waitForWindow("Open");
    desktop.type(wav);
    desktop.press({"Return"});
    desktop.waitForWindow("lines.mql");

    desktop.press({"ctrl+Right", "ctrl+Prior", "ctrl+Prior", "g", "Right", "KP_Add", "s"});
    desktop.waitForWindow("Cannot play");
    desktop.press({"Return"});
    desktop.waitForWindow("lines.mql");

    desktop.press({"F2"});
    ASSERT_TRUE(WaitUntil([&] { return BytesOf(script).contains("LastWav: 1"); }));
    EXPECT_THAT(BytesOf(script).toStdString(),
                testing::AllOf(HasSubstr("0:00:00.10,0:00:00.20"), HasSubstr("0:00:00.21,0:00:02.20"),
                               HasSubstr("Wav: 0, 220," + wav.toStdString())));
}

TEST(Program, ARecordingThatAToneStartedOpensAgainForTiming)
{
    const SoundLoopback loopback;
    Desktop desktop;
    ASSERT_TRUE(WriteFile(desktop.path("MARQUI32.INI"), "[MARQUILL 4]\r\nAudioTriggerLevel=10000\r\n"));
    // Five seconds, of which the first two go by while the input settles.
    const QString tone = WriteWav(desktop.path("tone.wav"), Tone(5 * RecordingRate), {.rate = RecordingRate});
    const QString take = desktop.path("take.wav");
    const QString script = PutScript(desktop);
    desktop.start({script});
    desktop.waitForWindow("lines.mql");

    desktop.press({"alt+t", "r"});
    desktop.waitForWindow("Record Wav");
    desktop.press({"alt+t"});
    PlayIntoLoopback(tone);
    desktop.press({"alt+s"});
    desktop.waitForWindow("WAV file recorded");
    desktop.press({"Return"});
    desktop.waitForWindow("Save As");
    desktop.type(take);
    desktop.press({"Return"});
    desktop.waitForWindow("Record Wav");
    desktop.press({"Escape"});
    desktop.waitForWindow("lines.mql");

    const QByteArray samples = ReadFile(take).value_or("").mid(44);
    EXPECT_GT(LoudSeconds(samples.first(RecordingRate / 2)), 0.45);
    EXPECT_GT(LoudSeconds(samples), 1.5);

    desktop.press({"alt+t", "w", "space"});
    desktop.waitForWindow("Open");
    desktop.type(take);
    desktop.press({"Return"});
    desktop.waitForWindow("lines.mql");
    desktop.press({"ctrl+Prior", "g", "F2"});
    ASSERT_TRUE(WaitUntil([&] { return BytesOf(script).contains("LastWav: 1"); }));
    EXPECT_THAT(BytesOf(script).toStdString(), testing::AllOf(HasSubstr("0:00:00.00,0:00:00.10"),
                                                              HasSubstr("Wav: 0, 10," + take.toStdString())));
}

} // namespace
