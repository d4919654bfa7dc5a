#pragma once

#include "core/audio/beeper.h"
#include "core/audio/wav_player.h"

#include <optional>

struct Devices;
struct PlayItem;

/// The WAV that the script is timed against, and the script time of its first sample.
struct TimingWav {
    WavFile file;
    Hundredths WavOffset = 0;
};

/// All that a run starts besides pictures: sounds, movies, sections of the timing WAV, the genlock's actions
/// and other programs. What cannot be started is passed over, since an audience is watching.
class Media {
public:
    /// With `sections`, each subtitle and picture plays its own stretch of that WAV.
    Media(Devices& devices, std::optional<TimingWav> sections);

    /// For an item that has come due, unless it is a command to the player itself.
    void start(const PlayItem& item);

    void setPaused(bool paused);
    void beep() { beeper_.beep(); }

    /// Programs that were started go on.
    void stop();

private:
    void playSound(qint64 from);
    void runCommand(const QString& text);

    Devices& devices_;
    std::optional<TimingWav> sections_;
    WavPlayer sectionPlayer_;
    WavPlayer Wav1;
    std::optional<WavFile> sound_; ///< While it plays or is paused.
    Beeper beeper_;
};
