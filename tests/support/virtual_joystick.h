#pragma once

#include <SDL_joystick.h>

/// A joypad that SDL takes for a real one, plugged in for as long as it lives: two axes, four buttons, a hat.
class VirtualJoystick {
public:
    VirtualJoystick();
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    void setButton(int button, bool down);

    /// Positions grow to the right and downwards.
    void setStick(Sint16 x, Sint16 y);
    void setHat(Uint8 hatBits);

private:
    int index_ = -1;
    SDL_Joystick* device_ = nullptr;
};
