#pragma once

#include "platform/joystick.h"

#include <QObject>

class PlaybackRun;
struct Settings;

/// Sends a run the keys that the settings give to the joystick's buttons and directions, for as long as it
/// lives.
class Joypad : public QObject {
public:
    Joypad(Joystick& joystick, const Settings& settings, PlaybackRun& run);
    ~Joypad() override;

private:
    void Joystk1_ButtonDown(int button);
    void Joystk1_Move(StickDirection direction);
    [[nodiscard]] int keyOf(int button) const;
    [[nodiscard]] int keyOf(StickDirection direction) const;

    Joystick& Joystk1;
    const Settings& settings_;
    PlaybackRun& run_;
};
