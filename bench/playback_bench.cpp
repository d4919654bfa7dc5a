#include "measure.h"
#include "platform/keys.h"
#include "support/played_script.h"
#include "ui/playback/frmSubtitle.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr QSize FullHd(1920, 1080);

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Percentile(std::vector<double> values, double percent)
{
    std::ranges::sort(values);
    return values[static_cast<size_t>(percent / 100 * static_cast<double>(values.size() - 1))];
}

double ResidentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * getpagesize() / 1e6;
}

/// A run on the real clock, in its window.
struct Show : PlayedScript {
    explicit Show(bool directDraw)
    {
        devices.clock = std::make_unique<SteadyClock>();
        settings.UseDirectDraw = directDraw;
        settings.ShowThrough = true;
        settings.PlayResX = FullHd.width();
        settings.PlayResY = FullHd.height();
        style.Fontsize = 48;
        style.Outline = 3;
        style.Shadow = 3;
    }

    void start(std::vector<EventRow> events, PlayMode mode = PlayMode::Play)
    {
        Load(script, std::move(events));
        prepare(mode);
        window = std::make_unique<frmSubtitle>(*run, QApplication::primaryScreen(), *devices.clock);
        window->resize(FullHd);
        window->show();
        std::ignore = QTest::qWaitForWindowExposed(window.get());
        run->begin();
        started = Now();
        run->Form_KeyDown('X');
    }

    /// Calls `painted` after the window has painted each frame.
    void watch(std::chrono::milliseconds time, const std::function<void()>& painted) const
    {
        const QObject watcher;
        QObject::connect(run.get(), &PlaybackRun::frameChanged, &watcher, painted);
        RunEventLoop(time);
    }

    std::unique_ptr<frmSubtitle> window;
    double started = 0;
};

const QString Line = "The quick brown fox jumps over the lazy dog";

std::vector<EventRow> BusyScreen()
{
    std::vector<EventRow> events(
        OnScreenLimit - 1,
        WithEffect(Dialogue(0, OneHour, ("{\\k300}" + Line + "{\\k300} again")), "Karaoke"));
    events.push_back(WithEffect(Dialogue(0, OneHour, "{\\a6}" + (Line + ' ').repeated(20)), "Banner;1"));
    return events;
}

/// The floor is how late a bare timer of one hundredth fires.
void PlaybackCueLateness(benchmark::State& state)
{
    constexpr int Cues = 1000;
    constexpr Hundredths Apart = 3;
    std::vector<EventRow> events;
    for (int cue = 1; cue <= Cues; ++cue)
        events.push_back(Dialogue(cue * Apart, (cue + 2) * Apart, Line + QString::number(cue)));

    for ([[maybe_unused]] auto round : state) {
        std::vector<double> floor;
        for (int tick = 0; tick < 200; ++tick)
            floor.push_back(Milliseconds([] { RunEventLoop(10ms); }));

        Show show(state.range(0) != 0);
        show.start(events);
        std::vector<double> late;
        show.watch(Cues * Apart * 10ms + 100ms, [&] {
            while (std::ssize(late) <= show.run->lastRow())
                late.push_back(Now() - show.started - events[late.size()].Start.value() * 10);
        });
        if (std::ssize(late) != Cues)
            return state.SkipWithError("Cues were missed");

        state.counters["earliest_ms"] = Percentile(late, 0);
        state.counters["p99_ms"] = Percentile(late, 99);
        state.counters["floor_ms"] = Percentile(floor, 99);
        state.counters["ratio"] = Percentile(late, 99) / Percentile(floor, 99);
        state.counters["drift_ms"] = Percentile({late.end() - 100, late.end()}, 50) -
                                     Percentile({late.begin(), late.begin() + 100}, 50);
    }
}

/// The 99th percentile of so many calls of the work, each giving the milliseconds it took, against one copy
/// of the whole frame.
template <typename Work>
void MeasureAgainstAFrameCopy(benchmark::State& state, Show& show, int calls, Work&& work)
{
    std::vector<double> taken;
    QImage copy = show.run->frame().copy();
    MeasureAgainstFloor(
        state,
        [&] {
            taken.clear();
            for (int call = 0; call < calls; ++call)
                taken.push_back(work(call));
            return Percentile(taken, 99);
        },
        [&] { return Milliseconds([&] { Copy({show.run->frame()}, copy, copy.rect()); }); });
}

/// Nine karaoke lines and a banner, composed and painted. The floor is one copy of the whole frame.
void PlaybackBusyFrame(benchmark::State& state)
{
    constexpr int Passes = 300;
    Show show(true);
    show.settings.KaraokeCont = true;
    show.start(BusyScreen());
    for (int pass = 0; pass < FullHd.width(); ++pass)
        show.run->Timer1_Timer();

    MeasureAgainstAFrameCopy(state, show, Passes, [&](int) {
        QTest::qSleep(2);
        return Milliseconds([&] { show.run->Timer1_Timer(); });
    });

    int frames = 0;
    show.watch(5s, [&] { ++frames; });
    state.counters["frames_a_second"] = frames / 5.0;
}

/// One step of a drag across a busy paused screen, with the grid shown. The floor is one copy of the whole
/// frame, which a step is to stay well under: it draws again only what the box and the help line cover.
void PlaybackDragStep(benchmark::State& state)
{
    constexpr int Steps = 200;
    Show show(true);
    show.settings.ShowSnapGrid = true;
    show.start(BusyScreen(), PlayMode::Edit);
    show.run->Timer1_Timer();
    show.run->Form_KeyDown('P');
    const QRect shown = show.boxOf();
    const QPoint grabbed(shown.center().x(), shown.bottom() - 5); // On the lowest line.
    show.run->Form_MouseDown(grabbed);

    MeasureAgainstAFrameCopy(state, show, Steps, [&](int step) {
        const QPoint to = grabbed - QPoint(step, step) * 2;
        return Milliseconds([&] { show.run->Form_MouseMove(to); });
    });

    show.run->Form_MouseUp();
    if (!show.run->PlaybackChanged())
        state.SkipWithError("Nothing was taken to drag");
}

/// Frames of edit-mode playback with the preview strip shown, on the stepped clock, while Space is held to
/// start the current line, which has this text: its start changes with each frame. Gives the 99th percentile
/// of a frame, in milliseconds.
double PreviewStripFrame(const QString& current, int frames)
{
    PlayedScript played;
    played.settings.PlayResX = FullHd.width();
    played.settings.PlayResY = FullHd.height();
    played.settings.PlayPrevTF = true;
    played.settings.ScrollSize = 14;
    played.settings.SpaceTiming = true;
    played.play({Dialogue(OneHour, 2 * OneHour, current)});
    played.run->Form_KeyDown(Vk::Space);
    std::vector<double> taken;
    for (int frame = 0; frame < frames; ++frame) {
        // As often as the readouts are refreshed.
        played.clock->advance(30ms);
        taken.push_back(Milliseconds([&] { played.run->Timer1_Timer(); }));
    }
    return Percentile(taken, 99);
}

/// Frames of a strip that draws thirty skin-toned waving hands, against the same strip with thirty Latin
/// letters as the floor.
void EmojiAgainstLetters(benchmark::State& state, double (*frame)(const QString& text, int frames))
{
    constexpr int Frames = 300;
    const QString hands = QString("\U0001F44B\U0001F3FD").repeated(30);
    const QString letters = QString("abcdefghijklmnopqrstuvwxyzABCD");
    MeasureAgainstFloor(
        state, [&] { return frame(hands, Frames); }, [&] { return frame(letters, Frames); });
}

/// The preview strip's current line of thirty skin-toned waving hands, in a colour emoji face where one is
/// installed. The floor is the same strip with thirty Latin letters.
void PlaybackEmojiPreview(benchmark::State& state)
{
    EmojiAgainstLetters(state, PreviewStripFrame);
}

/// Frames of edit-mode playback with the preview strip shown while thirty lines of this text, a quarter of a
/// second apart, scroll into it, each cut anew as another of its characters comes into the strip. Gives the
/// mean of a frame, in milliseconds.
double ComingLinesFrame(const QString& text, int frames)
{
    PlayedScript played;
    played.settings.PlayResX = FullHd.width();
    played.settings.PlayResY = FullHd.height();
    played.settings.PlayPrevTF = true;
    played.settings.ScrollSize = 14;
    std::vector<EventRow> rows;
    for (int line = 0; line < 30; ++line)
        rows.push_back(
            Dialogue(OneSecond + line * OneSecond / 4, OneSecond + (line + 1) * OneSecond / 4, text));
    played.play(rows);
    double taken = 0;
    for (int frame = 0; frame < frames; ++frame) {
        played.clock->advance(30ms);
        taken += Milliseconds([&] { played.run->Timer1_Timer(); });
    }
    return taken / frames;
}

/// The preview strip's coming lines of thirty skin-toned waving hands. The floor is the same lines of thirty
/// Latin letters.
void PlaybackEmojiComing(benchmark::State& state)
{
    EmojiAgainstLetters(state, ComingLinesFrame);
}

void PlaybackIdle(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        state.counters["floor_percent"] = PercentOfACore(3s);
        Show show(state.range(0) != 0);
        show.start({Dialogue(0, OneHour, Line)});
        state.counters["cpu_percent"] = PercentOfACore(3s);
    }
}

void PlaybackLoopMemory(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        Show show(state.range(0) != 0);
        std::vector<EventRow> events =
            state.range(0) != 0 ? BusyScreen() : std::vector(5, Dialogue(0, 9, Line));
        events.push_back(Event(EventType::Command, 10, 11, "MQL:Restart"));
        show.start(events);
        RunEventLoop(2s);
        const double before = ResidentMegabytes();
        RunEventLoop(10s);
        state.counters["resident_MB"] = before;
        state.counters["growth_MB"] = ResidentMegabytes() - before;
    }
}

void OnceInEachOutput(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("DirectDraw")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace

BENCHMARK(PlaybackCueLateness)->Apply(OnceInEachOutput);
BENCHMARK(PlaybackBusyFrame)->Apply(FewRounds);
BENCHMARK(PlaybackDragStep)->Apply(FewRounds);
BENCHMARK(PlaybackEmojiPreview)->Apply(FewRounds);
BENCHMARK(PlaybackEmojiComing)->Apply(FewRounds);
BENCHMARK(PlaybackIdle)->Apply(OnceInEachOutput);
BENCHMARK(PlaybackLoopMemory)->Apply(OnceInEachOutput);
