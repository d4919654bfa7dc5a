#include "core/audio/level_monitor.h"
#include "core/audio/wav_model.h"
#include "core/audio/wav_transport.h"
#include "core/base/progress.h"
#include "measure.h"
#include "platform/clock.h"
#include "support/fake_sound.h"
#include "support/scripts.h"
#include "support/sound_loopback.h"
#include "support/wavs.h"
#include "ui/audio/waveform_picture.h"

#include <QTemporaryDir>

#include <malloc.h>

using namespace std::chrono_literals;

namespace {

constexpr int Rate = 44100;
constexpr QSize Panel(1920, 200);

/// A loud WAV in a folder of its own.
struct LongWav {
    explicit LongWav(std::chrono::seconds length)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(TimingWavHeader(Rate, static_cast<quint32>(length.count() * Rate)));
        for (const QByteArray second = Tone(Rate); length > 0s; --length)
            file.write(second);
    }

    [[nodiscard]] Waveform scan() const
    {
        Progress progress;
        return ScanWav(path, Panel.width(), progress).value();
    }

    QTemporaryDir folder;
    QString path = folder.filePath("long.wav");
};

/// The waveform of a WAV, on the screen.
struct ShownWav {
    ShownWav(const LongWav& wav, Sound& sound) : transport(model, sound)
    {
        picture.resize(Panel);
        picture.setScale(settings.YScale);
        picture.show();
        model.load(wav.scan());
    }

    Settings settings = TestSettings();
    WavModel model{settings};
    WavTransport transport;
    WaveformPicture picture{model, transport};
};

double HeapMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The floor is reading the file once.
void LoadAnHourOfWav(benchmark::State& state)
{
    const LongWav wav(1h);
    MeasureAgainstFloor(
        state, [&] { return Milliseconds([&] { benchmark::DoNotOptimize(wav.scan()); }); },
        [&] {
            return Milliseconds([&] {
                QFile file(wav.path);
                file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
                std::vector<char> block(65'536);
                while (file.read(block.data(), std::ssize(block)) > 0) {
                }
            });
        });
    const double before = HeapMegabytes();
    const Waveform waveform = wav.scan();
    state.counters["more_MB"] = HeapMegabytes() - before;
}
BENCHMARK(LoadAnHourOfWav)->Apply(FewRounds);

/// Of a WAV of so many minutes. The floor is filling the panel with one colour.
void RedrawTheWaveform(benchmark::State& state)
{
    FakeSound sound;
    ShownWav shown(LongWav(std::chrono::minutes(state.range())), sound);
    QImage screen(Panel, QImage::Format_RGB32);
    MeasureAgainstFloor(
        state, [&] { return Milliseconds([&] { shown.picture.render(&screen); }); },
        [&] { return Milliseconds([&] { screen.fill(Qt::black); }); });
}
BENCHMARK(RedrawTheWaveform)->Arg(1)->Arg(60)->Apply(FewRounds);

/// The time is from the call until the sound is captured, so it includes the input's own delay. The floor of
/// the share of a core is that of the idle program.
void PlayASecondOnTheLoopback(benchmark::State& state)
{
    const SoundLoopback loopback;
    const auto sound = SystemSound();
    const LongWav wav(10s);
    ShownWav shown(wav, *sound);
    state.counters["idle_cpu_percent"] = PercentOfACore(500ms);

    const SteadyClock clock;
    LevelMonitor monitor(*sound, clock, shown.settings);
    if (!monitor.MonitorPeakMeter(Rate))
        return state.SkipWithError("The loop-back cannot be opened");
    qint64 loud = 0;
    std::chrono::milliseconds firstHeard{};
    QObject::connect(&monitor, &LevelMonitor::captured, [&](std::span<const qint16> samples) {
        if (loud == 0)
            firstHeard = clock.now();
        loud +=
            std::ranges::count_if(samples, [](qint16 sample) { return std::abs(sample) > MaxLevel / 10; });
    });
    state.counters["monitoring_cpu_percent"] = PercentOfACore(1s);

    shown.model.select({100, 200});
    double worstError = 0;
    for ([[maybe_unused]] auto round : state) {
        loud = 0;
        const auto start = clock.now();
        if (!shown.transport.playSelection())
            return state.SkipWithError("The loop-back cannot be played on");
        state.counters["playing_and_monitoring_cpu_percent"] = PercentOfACore(1s);
        RunEventLoop(400ms);
        state.SetIterationTime(std::chrono::duration<double>(firstHeard - start).count());
        worstError = std::max(worstError, 1000.0 * static_cast<double>(std::abs(loud - Rate)) / Rate);
    }
    state.counters["worst_length_error_ms"] = worstError;
}
BENCHMARK(PlayASecondOnTheLoopback)->Apply(FewRounds);

} // namespace
