#include "core/playback/playback_run.h"

#include "core/document/player_commands.h"
#include "platform/devices.h"
#include "platform/keys.h"

#include <algorithm>

namespace {

bool IsCommand(const PlayItem& item, QLatin1StringView command)
{
    return item.Kind == EventType::Command && ::IsCommand(item.Text, command);
}

} // namespace

PlaybackRun::PlaybackRun(CompiledScript compiled, const RunOptions& options, Settings& settings,
                         Devices& devices)
    : devices_(devices),
      mode_(options.mode),
      writeBack_(compiled.PlayItems),
      run_(std::move(compiled), options.ClockSpeed, settings, *devices.clock),
      media_(devices, options.sections),
      monitor_(*devices.sound, *devices.clock, settings),
      pacer_(*devices.clock, options.refreshRate)
{
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &PlaybackRun::Timer1_Timer);
    connect(&monitor_, &LevelMonitor::triggered, this, [this] {
        monitor_.stop();
        resume();
    });
    connect(&monitor_, &LevelMonitor::inputLost, this,
            [this] { triggerFailed({"The sound input was lost"}); });
    connect(devices.movie.get(), &MoviePlayer::frameReady, this, [this](const QImage& frame) {
        if (MovieItem_)
            run_.showMovieFrame(*MovieItem_, frame);
    });

    if (std::ranges::count(run_.PlayItems, EventType::Movie, &PlayItem::Kind) > 0)
        devices.movie->prepare();
    present();
}

void PlaybackRun::begin()
{
    if (state_ != PlayState::SettingUp)
        return;
    setState(PlayState::Waiting);
    if (run_.settings.SynchMethod == Synch::Sound)
        AudioTriggerWait();
}

void PlaybackRun::stop()
{
    if (state_ == PlayState::Stopped)
        return;
    Timer1.stop();
    monitor_.stop();
    media_.stop();
    state_ = PlayState::Stopped;
    emit stateChanged();
}

void PlaybackRun::Timer1_Timer()
{
    if (state_ != PlayState::Running)
        return;
    const Hundredths time = run_.clock.PlayTime();
    run_.stage.advance(time);
    timing_.followClock(time);
    const Cues cues = timing_.EnterDownTime() ? Cues{} : takeDueItems(time);
    if (mode_ == PlayMode::Edit) {
        // A restart has set the clock back.
        const Hundredths shown = std::min(time, run_.clock.PlayTime());
        timing_.UpdatePreview(shown);
        readouts_.UpdateClocks(shown, timing_.EnterDownTime());
    }

    // The picture goes first: starting a sound or a program, or rendering, may take a while.
    present();
    carryOut(cues);
    if (state_ == PlayState::Stopped)
        return;
    if (const auto filled = run_.cache.LoadLookAhead(); !filled) {
        endMessages_.push_back(filled.error());
        stop();
    }
    if (state_ == PlayState::Running)
        Timer1.start(pacer_.untilNextPass(run_.stage.Animating()));
}

void PlaybackRun::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    if (state_ == PlayState::SettingUp || state_ == PlayState::Waiting) {
        heldSinceStart_.insert(key);
        // A repeat is of a key that was pressed before, such as the one that cleared the start prompt.
        if (state_ == PlayState::Waiting && !autoRepeat) {
            monitor_.stop();
            resume();
        }
        return;
    }
    if (state_ == PlayState::Stopped || (autoRepeat && (heldSinceStart_.contains(key) || switches(key))))
        return;
    // Another press, such as the joystick's, begins a hold of its own.
    heldSinceStart_.erase(key);

    const QPoint mouse = run_.mouse;
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (key == Vk::Escape && placing_.busy())
        placing_.escape();
    else if (key == Vk::Escape && state_ == PlayState::Running)
        return stop();
    else if (key == 'P')
        pauseKey();
    else if (mode_ == PlayMode::Edit && state_ == PlayState::Running)
        timing_.keyDown(key, autoRepeat);
    else
        placing_.keyDown(key, ctrl);
    if (!placing_.busy())
        clockKey(key, ctrl);
    afterInput(mouse);
}

bool PlaybackRun::switches(int key) const
{
    return key == 'P' || (state_ == PlayState::Paused && Adjustment::switches(key));
}

void PlaybackRun::Form_KeyUp(int key, std::chrono::milliseconds ago)
{
    if (heldSinceStart_.erase(key) == 0 && state_ == PlayState::Running)
        timing_.keyUp(key, run_.clock.PlayTime(ago));
}

void PlaybackRun::Form_MouseDown(QPoint pointer)
{
    placing_.mouseDown(pointer);
    present();
}

void PlaybackRun::Form_MouseMove(QPoint pointer)
{
    placing_.mouseMove(pointer);
    if (placing_.isOpen() || placing_.drag())
        present();
}

void PlaybackRun::Form_MouseUp()
{
    const bool dropped = placing_.drag().has_value();
    placing_.mouseUp();
    present();
    if (dropped && run_.output.drawsPointer)
        emit pointerMoved(run_.mouse);
}

bool PlaybackRun::wantsSystemPointer() const
{
    return state_ == PlayState::SettingUp || state_ == PlayState::Stopped ||
           (placing_.isOpen() && !run_.output.drawsPointer);
}

void PlaybackRun::saveChanges(Script& script) const
{
    writeBack_.apply(script, run_.PlayItems, run_.clock.ClockSpeed());
}

int PlaybackRun::lastRow() const
{
    return run_.PlayItems[std::max(run_.cache.NextPlayItem() - 1, 0)].GridRow;
}

PlaybackRun::Cues PlaybackRun::takeDueItems(Hundredths time)
{
    Cues cues;
    RenderCache& cache = run_.cache;
    while (!cache.atEnd() && !cues.waitForTrigger && run_.PlayItems[cache.NextPlayItem()].Start <= time) {
        const int index = cache.NextPlayItem();
        const PlayItem& item = run_.PlayItems[index];
        if (IsCommand(item, RestartCommand)) {
            restart();
            break;
        }

        Rendering rendering = cache.take();
        if (item.isVisible())
            run_.stage.show(index, std::move(rendering));
        if (IsCommand(item, PauseCommand))
            cues.pause = true;
        else if (IsCommand(item, WaitForAudioCommand))
            cues.waitForTrigger = !devices_.sound->PeakMeters().isEmpty();
        else
            cues.media.push_back(index);

        if (cache.CacheExhausted()) {
            run_.failure = Failure{"Subtitle cache exhausted. Playback terminated.", "Playback aborted"};
            break;
        }
    }
    return cues;
}

void PlaybackRun::carryOut(const Cues& cues)
{
    if (state_ != PlayState::Running)
        return;
    if (cues.pause || cues.waitForTrigger)
        run_.clock.pause();
    for (const int index : cues.media) {
        if (run_.PlayItems[index].Kind == EventType::Movie)
            MovieItem_ = index;
        media_.start(run_.PlayItems[index]);
    }
    if (cues.pause || cues.waitForTrigger)
        pause();
    if (cues.waitForTrigger)
        AudioTriggerWait();
}

void PlaybackRun::restart()
{
    run_.continueFrom(0);
    run_.clock.restart();
    readouts_.setTime(run_.clock.PlayTime());
    MovieItem_.reset();
}

void PlaybackRun::pause()
{
    Timer1.stop();
    run_.clock.pause();
    media_.setPaused(true);
    if (run_.settings.BeepOnPause)
        media_.beep();
    if (mode_ == PlayMode::Edit) {
        placing_.open();
        emit pointerMoved(run_.mouse);
    }
    setState(PlayState::Paused);
}

void PlaybackRun::resume()
{
    if (state_ == PlayState::Paused && placing_.busy())
        return;
    run_.clock.resume();
    if (state_ == PlayState::Paused)
        media_.setPaused(false);
    placing_.close();
    Timer1.start(0);
    setState(PlayState::Running);
}

void PlaybackRun::pauseKey()
{
    if (state_ == PlayState::Running)
        return pause();
    if (!placing_.busy())
        monitor_.stop();
    resume();
}

void PlaybackRun::clockKey(int key, bool ctrl)
{
    if (key == Vk::LeftBracket || key == Vk::RightBracket) {
        run_.clock.shift((key == Vk::LeftBracket ? -1 : 1) * (ctrl ? 5 : 1));
    } else if (key == Vk::Comma || key == Vk::Period) {
        run_.clock.changeSpeed((key == Vk::Comma ? -1 : 1) * (ctrl ? 0.001 : 0.0001));
        run_.PlaybackChanged = true;
    }
}

void PlaybackRun::AudioTriggerWait()
{
    if (const auto waiting = monitor_.waitForTrigger(); !waiting)
        triggerFailed(waiting.error());
}

void PlaybackRun::triggerFailed(const Failure& failure)
{
    if (state_ != PlayState::Waiting) {
        emit warning(failure);
        return;
    }
    endMessages_ = {failure, {"Audio trigger timed out", {}, Severity::Plain}};
    stop();
}

void PlaybackRun::setState(PlayState state)
{
    state_ = state;
    emit stateChanged();
    present();
}

void PlaybackRun::present()
{
    if (state_ == PlayState::Stopped)
        return;
    if (run_.failure) {
        endMessages_.push_back(*run_.failure);
        return stop();
    }
    if (state_ == PlayState::Paused)
        readouts_.setTime(run_.clock.PlayTime());

    auto scene = mode_ == PlayMode::Edit ? Composer::Scene::Editing : Composer::Scene::Subtitles;
    if (run_.output.hasStartScreen && state_ == PlayState::SettingUp)
        scene = Composer::Scene::StartScreen;
    else if (run_.output.hasStartScreen && state_ == PlayState::Waiting)
        scene = Composer::Scene::Subtitles;
    if (const QRegion changed = composer_.compose(scene); !changed.isEmpty())
        emit frameChanged(changed);
}

void PlaybackRun::afterInput(QPoint mouseBefore)
{
    present();
    if (run_.mouse != mouseBefore)
        emit pointerMoved(run_.mouse);
}
