#include "platform/files.h"
#include "support/desktop.h"
#include "support/played_script.h"
#include "support/script_files.h"
#include "support/sound_loopback.h"
#include "support/wavs.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

constexpr int RecordingRate = 11025;
constexpr Colour UntimedWave = 0xC0C0C0;

QString PutScript(const Desktop& desktop)
{
    return PutFile(desktop.path("lines.mql"),
                   "[Script Info]\r\nTitle: Lines\r\nOriginal Script: Us\r\nScriptType: v4.00\r\n[Events]\r\n"
                   "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
                   "Dialogue: Marked=0,0:01:00.00,0:01:02.00,*Default,,0000,0000,0000,,One\r\n"
                   "Dialogue: Marked=0,0:01:03.00,0:01:05.00,*Default,,0000,0000,0000,,Two\r\n");
}

/// Ticks Time From WAV File, opens the WAV and waits for the window of this title.
void TimeAgainst(const Desktop& desktop, const QString& wav, const QString& title)
{
    desktop.press({"alt+t", "w", "space"});
    desktop.waitForWindow("Open");
    desktop.type(wav);
    desktop.press({"Return"});
    desktop.waitForWindow(title);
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
    TimeAgainst(desktop, wav, "lines.mql");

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

    TimeAgainst(desktop, take, "lines.mql");
    desktop.press({"ctrl+Prior", "g", "F2"});
    ASSERT_TRUE(WaitUntil([&] { return BytesOf(script).contains("LastWav: 1"); }));
    EXPECT_THAT(BytesOf(script).toStdString(), testing::AllOf(HasSubstr("0:00:00.00,0:00:00.10"),
                                                              HasSubstr("Wav: 0, 10," + take.toStdString())));
}

/// The length of each stretch of sound among these samples, in seconds to a twentieth.
std::vector<double> SoundsIn(const QByteArray& samples)
{
    constexpr qsizetype Block = RecordingRate / 20;
    std::vector<double> sounds;
    bool sounding = false;
    for (qsizetype at = 0; at + Block <= samples.size(); at += Block) {
        const bool loud = LoudSeconds(samples.sliced(at, Block)) * 20 > 0.5;
        if (loud && !sounding)
            sounds.push_back(0);
        if (loud)
            sounds.back() += 1.0 / 20;
        sounding = loud;
    }
    return sounds;
}

/// Six seconds of silence but for a second of tone from each of these starts.
constexpr std::array SpokenFrom = {50, 200, 350};
constexpr Hundredths Spoken = 100;

QString PutSpeech(const Desktop& desktop)
{
    QByteArray samples(6 * RecordingRate, static_cast<char>(128));
    for (const Hundredths start : SpokenFrom)
        samples.replace(start * RecordingRate / 100, Spoken * RecordingRate / 100,
                        Tone(Spoken * RecordingRate / 100));
    return WriteWav(desktop.path("speech.wav"), samples, {.rate = RecordingRate});
}

/// Where the waveform shows sound not yet timed: the first and the last column of each stretch, on a row
/// through them.
struct WaveOnScreen {
    std::vector<std::pair<int, int>> stretches;
    int y = 0;
};

/// The first row that is nearly all black and that colour, but not all that colour as the middle line is.
WaveOnScreen SpeechShown(const QImage& screen)
{
    const QRgb untimed = ToQColor(UntimedWave).rgb();
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        const std::span pixels(row, screen.width());
        const auto most = std::ssize(pixels) * 9 / 10;
        const auto sound = std::ranges::count(pixels, untimed);
        if (sound == 0 || sound > most || sound + std::ranges::count(pixels, qRgb(0, 0, 0)) < most)
            continue;
        WaveOnScreen shown{.y = y};
        for (int x = 0; x < screen.width(); ++x)
            if (row[x] == untimed && (x == 0 || row[x - 1] != untimed))
                shown.stretches.emplace_back(x, x);
            else if (row[x] == untimed)
                shown.stretches.back().second = x;
        return shown;
    }
    return {};
}

/// Whether something dark now stands where the screen was light, such as a tick.
bool DarkenedSince(const QImage& before, const QImage& now)
{
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (qGray(before.pixel(x, y)) > 200 && qGray(now.pixel(x, y)) < 80)
                return true;
    return false;
}

TEST(Program, ImportedLinesTimedByEarPlayWithTheirSound)
{
    const SoundLoopback loopback;
    Desktop desktop;
    const QString lines =
        PutFile(desktop.path("lines.txt"), "Ann: Good morning\r\nBob: Morning, Ann\r\nAnn: Lovely day\r\n");
    const QString speech = PutSpeech(desktop);
    desktop.start();
    desktop.press({"alt+f", "o"});
    desktop.waitForWindow("Open");
    desktop.type(lines);
    desktop.press({"Return"});
    desktop.waitForWindow("lines.txt");

    desktop.press({"alt+o", "p"});
    desktop.waitForWindow("Preferences");
    desktop.press({"ctrl+Tab", "ctrl+Tab"});
    // An access key ticks its box a moment after the key, so the tick is waited for as a user would.
    const QImage unticked = desktop.grab();
    desktop.press({"alt+w"});
    EXPECT_TRUE(WaitUntil([&] { return DarkenedSince(unticked, desktop.grab()); }));
    desktop.press({"Return"});
    desktop.waitForWindow("lines.txt");
    TimeAgainst(desktop, speech, "lines.txt");

    WaveOnScreen wave;
    ASSERT_TRUE(WaitUntil([&] { return (wave = SpeechShown(desktop.grab())).stretches.size() == 3; }));
    for (const auto& [from, to] : wave.stretches) {
        const auto click = [&](int x, const QString& button) {
            desktop.xdotool({"mousemove", QString::number(x), QString::number(wave.y), "click", button});
        };
        click(from, "1");
        click(to + 1, "3");
        desktop.press({"g"});
    }

    desktop.press({"alt+p", "l"});
    desktop.waitForWindow("Begin playback");
    desktop.press({"Return"});
    desktop.waitForWindow("Marquill playback");
    LoopbackListener listener(RecordingRate);
    desktop.press({"x"});
    for (int line = 0; line < 3; ++line) {
        EXPECT_TRUE(WaitUntil([&] { return !BoxOf(desktop.grab(), Yellow).isNull(); })) << "Line " << line;
        EXPECT_TRUE(WaitUntil([&] { return BoxOf(desktop.grab(), Yellow).isNull(); })) << "Line " << line;
    }
    const qsizetype ended = listener.heard().size();
    ASSERT_TRUE(WaitUntil([&] { return listener.heard().size() > ended + RecordingRate / 2; }));
    EXPECT_THAT(SoundsIn(listener.heard()),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::DoubleNear(1, 0.1))));
    desktop.press({"Escape"});
    desktop.waitForWindow("lines.txt");

    desktop.press({"F2"});
    desktop.waitForWindow("Script credits");
    desktop.type("Us");
    desktop.press({"Return"});
    desktop.waitForWindow("Save As");
    desktop.press({"Return"});
    desktop.waitForWindow("lines.mql");
    const auto times = DialogueTimes(desktop.path("lines.mql"));
    ASSERT_EQ(times.size(), 3);
    for (int line = 0; line < 3; ++line) {
        EXPECT_NEAR(times[line].first, SpokenFrom[line], 2) << "Line " << line;
        EXPECT_NEAR(times[line].second, SpokenFrom[line] + Spoken, 2) << "Line " << line;
    }
}

} // namespace
