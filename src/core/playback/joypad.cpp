#include "core/playback/joypad.h"

#include "core/playback/playback_run.h"
#include "platform/keys.h"

Joypad::Joypad(Joystick& joystick, const Settings& settings, PlaybackRun& run)
    : Joystk1(joystick),
      settings_(settings),
      run_(run)
{
    connect(&joystick, &Joystick::ButtonDown, this, &Joypad::Joystk1_ButtonDown);
    connect(&joystick, &Joystick::Move, this, &Joypad::Joystk1_Move);
    connect(&joystick, &Joystick::ButtonUp, this, [this](int button) { run_.Form_KeyUp(keyOf(button)); });
    connect(&joystick, &Joystick::MoveEnded, this,
            [this](StickDirection way) { run_.Form_KeyUp(keyOf(way)); });
    joystick.setEnabled(true);
}

Joypad::~Joypad()
{
    Joystk1.setEnabled(false);
}

void Joypad::Joystk1_ButtonDown(int button)
{
    if (keyOf(button) != Vk::None)
        run_.Form_KeyDown(keyOf(button));
}

void Joypad::Joystk1_Move(StickDirection direction)
{
    if (keyOf(direction) != Vk::None && run_.state() != PlayState::Paused)
        run_.Form_KeyDown(keyOf(direction));
}

int Joypad::keyOf(int button) const
{
    return button >= 0 && button < std::ssize(settings_.JoyButtons) ? settings_.JoyButtons[button] : Vk::None;
}

int Joypad::keyOf(StickDirection direction) const
{
    switch (direction) {
    case StickDirection::Left:
        return settings_.JoyLeft;
    case StickDirection::Right:
        return settings_.JoyRight;
    case StickDirection::Up:
        return settings_.JoyUp;
    case StickDirection::Down:
        return settings_.JoyDown;
    }
    Q_UNREACHABLE();
}
