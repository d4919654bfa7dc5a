#pragma once

#include "platform/sound.h"

/// Sounds a short tone on the sound device, since few desktops still ring the system's bell.
class Beeper {
public:
    explicit Beeper(Sound& sound) : sound_(sound) {}

    /// Returns at once. Silent on a machine without a sound device.
    void beep();

private:
    Sound& sound_;
    std::unique_ptr<SoundOutput> output_;
};
