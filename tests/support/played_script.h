#pragma once

#include "core/playback/playback_run.h"
#include "support/fake_sound.h"
#include "support/recorded_processes.h"
#include "support/scripted_movie.h"
#include "support/scripts.h"
#include "support/stepped_clock.h"

#include <QTemporaryDir>

/// A run without a window, on stand-in devices and a clock that moves only when it is told to.
/// Change the settings first. The readouts are off, and the default style is yellow on black without a
/// shadow.
struct PlayedScript {
    PlayedScript();

    /// Compiles the script as it stands and goes as far as the start screen.
    void prepare(PlayMode mode, std::optional<int> startRow = {});

    /// Goes on until the clock runs, and plays the first tick.
    void play(std::vector<EventRow> events, PlayMode mode = PlayMode::Edit);

    /// Lets this much time pass, with a tick every hundredth.
    void wait(Hundredths time);

    /// Presses and releases each in turn.
    void press(std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers = {});

    /// Keeps what the run changed, and gives the row.
    const EventRow& saved(int row);

    /// The box round all that has this colour.
    [[nodiscard]] QRect boxOf(Colour colour = Yellow) const;

    /// A Picture event of a plain yellow picture.
    [[nodiscard]] EventRow picture(Hundredths start, Hundredths end, QSize size) const;

    QTemporaryDir folder;
    Devices devices = OpenDevices(folder.path());
    FakeSound& sound = FakeSound::installIn(devices);
    RecordedProcesses& processes = RecordedProcesses::installIn(devices);
    SteppedClock* clock = new SteppedClock; ///< The devices own these two.
    ScriptedMovie* movie = new ScriptedMovie;
    Settings settings = TestSettings();
    StyleDef& style = settings.LocalStyles.front();
    Script script;
    std::optional<TimingWav> sections;
    std::unique_ptr<PlaybackRun> run;
};

/// The box round the pixels of this colour.
[[nodiscard]] QRect BoxOf(const QImage& image, Colour colour);

[[nodiscard]] EventRow WithEffect(EventRow event, const QString& effect);
