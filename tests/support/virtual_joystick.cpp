#include "support/virtual_joystick.h"

#include <SDL.h>

VirtualJoystick::VirtualJoystick()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 4, 1);
    device_ = SDL_JoystickOpen(index_);
    SDL_JoystickUpdate(); // The first reading is taken for the position of rest.
}

VirtualJoystick::~VirtualJoystick()
{
    SDL_JoystickClose(device_);
    SDL_JoystickDetachVirtual(index_);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualJoystick::setButton(int button, bool down)
{
    SDL_JoystickSetVirtualButton(device_, button, down ? SDL_PRESSED : SDL_RELEASED);
    SDL_JoystickUpdate();
}

void VirtualJoystick::setStick(Sint16 x, Sint16 y)
{
    SDL_JoystickSetVirtualAxis(device_, 0, x);
    SDL_JoystickSetVirtualAxis(device_, 1, y);
    SDL_JoystickUpdate();
}

void VirtualJoystick::setHat(Uint8 hatBits)
{
    SDL_JoystickSetVirtualHat(device_, 0, hatBits);
    SDL_JoystickUpdate();
}
