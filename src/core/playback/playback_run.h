#pragma once

#include "core/audio/level_monitor.h"
#include "core/playback/composer.h"
#include "core/playback/media.h"
#include "core/playback/pacer.h"
#include "core/playback/placing.h"
#include "core/playback/readouts.h"
#include "core/playback/run_state.h"
#include "core/playback/timing_keys.h"
#include "core/playback/write_back.h"

#include <QTimer>

#include <set>

enum class PlayMode { Edit, Play };

enum class PlayState {
    SettingUp, ///< Keys are swallowed.
    Waiting,   ///< For the key or the sound that starts the clock.
    Running,
    Paused,
    Stopped,
};

struct RunOptions {
    PlayMode mode = PlayMode::Play;
    double ClockSpeed = 100;
    double refreshRate = 0;            ///< Of the screen, in frames a second.
    std::optional<TimingWav> sections; ///< Each subtitle plays its own stretch of this.
};

/// One run of a compiled script, from its start screen until it is stopped; the end of the script does not
/// stop it. It takes keys and the mouse, and gives frames.
class PlaybackRun : public QObject {
    Q_OBJECT

public:
    /// Renders the first items. If that fails, the run is stopped already.
    PlaybackRun(CompiledScript compiled, const RunOptions& options, Settings& settings, Devices& devices);

    /// Clears the start screen, and waits for the first key or for the audio trigger.
    void begin();
    void stop();

    /// One pass: brings the screen up to the clock. The run's own timer calls this.
    void Timer1_Timer();

    /// Keys are virtual-key codes, and the pointer is in pixels of the frame. `autoRepeat` tells a press that
    /// the system repeats while the key is held from the press that began the hold. The first press while the
    /// run waits only starts the clock. A key held since before the clock started, such as that one, times
    /// nothing: its repeats and its release are ignored. Held down, a key that switches something switches
    /// it once.
    void Form_KeyDown(int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false);
    /// The key was let go `ago`.
    void Form_KeyUp(int key, std::chrono::milliseconds ago = {});
    void Form_MouseDown(QPoint pointer);
    void Form_MouseMove(QPoint pointer);
    void Form_MouseUp();

    [[nodiscard]] PlayState state() const { return state_; }
    [[nodiscard]] const QImage& frame() const { return composer_.frame(); }
    [[nodiscard]] bool wantsSystemPointer() const;

    /// Why it stopped, unless the user stopped it.
    [[nodiscard]] const std::vector<Failure>& endMessages() const { return endMessages_; }

    [[nodiscard]] bool PlaybackChanged() const { return run_.PlaybackChanged; }
    void saveChanges(Script& script) const;

    /// The row of the last item that came due, or of the first item when none did.
    [[nodiscard]] int lastRow() const;

signals:
    void frameChanged(const QRegion& area);
    void stateChanged();
    void pointerMoved(QPoint to);

    /// Something went wrong, and the run stays paused.
    void warning(const Failure& failure);

private:
    /// What came due in one tick, beside what is now on the stage.
    struct Cues {
        std::vector<int> media;
        bool pause = false;
        bool waitForTrigger = false;
    };

    [[nodiscard]] Cues takeDueItems(Hundredths time);
    void carryOut(const Cues& cues);
    void restart();

    void pause();
    void resume();
    /// The pause, and while paused a mode, the grid or snapping.
    [[nodiscard]] bool switches(int key) const;
    void pauseKey();
    void clockKey(int key, bool ctrl);
    void AudioTriggerWait();
    void triggerFailed(const Failure& failure);

    void setState(PlayState state);
    void present();

    /// Shows what an input did, and moves the system's pointer along if it moved ours.
    void afterInput(QPoint mouseBefore);

    Devices& devices_;
    PlayMode mode_;
    PlayState state_ = PlayState::SettingUp;
    WriteBack writeBack_;
    RunState run_;
    TimingKeys timing_{run_};
    Readouts readouts_{run_};
    Placing placing_{run_, readouts_};
    Composer composer_{run_, readouts_, placing_};
    Media media_;
    LevelMonitor monitor_;
    Pacer pacer_;
    QTimer Timer1;
    std::optional<int> MovieItem_;
    std::set<int> heldSinceStart_; ///< Keys pressed before the clock started, and not yet let go.
    std::vector<Failure> endMessages_;
};
