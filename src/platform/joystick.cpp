#include "platform/joystick.h"

#include <QTimer>
#include <SDL.h>

#include <array>
#include <chrono>
#include <map>
#include <utility>

namespace {

/// SDL has nothing to wait on, so its queue is read as often as the play clock ticks.
constexpr std::chrono::milliseconds ReadInterval(10);

/// The stick must come further back than where it set off, so that a tremble on the border counts once.
constexpr int DeadZone = SDL_JOYSTICK_AXIS_MAX / 2;
constexpr int RestZone = SDL_JOYSTICK_AXIS_MAX / 4;

struct Way {
    StickDirection direction;
    int axis;
    int sign;
    int hatBit;
};

constexpr std::array<Way, 4> Ways = {{
    {StickDirection::Left, 0, -1, SDL_HAT_LEFT},
    {StickDirection::Right, 0, 1, SDL_HAT_RIGHT},
    {StickDirection::Up, 1, -1, SDL_HAT_UP},
    {StickDirection::Down, 1, 1, SDL_HAT_DOWN},
}};

/// Where one device points, as the bits of a hat.
struct Pointing {
    int stick = SDL_HAT_CENTERED;
    int hat = SDL_HAT_CENTERED;

    void moveAxis(int axis, int position)
    {
        for (const Way& way : Ways) {
            if (way.axis != axis)
                continue;
            if (position * way.sign > DeadZone)
                stick |= way.hatBit;
            else if (position * way.sign < RestZone)
                stick &= ~way.hatBit;
        }
    }
};

class SdlJoystick final : public Joystick {
public:
    SdlJoystick()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.callOnTimeout(this, &SdlJoystick::readEvents);
    }

    ~SdlJoystick() override { close(); }

    void setEnabled(bool enabled) override
    {
        if (enabled)
            open();
        else
            close();
    }

private:
    void open()
    {
        if (timer_.isActive())
            return;
        // The window, and the signals that end the program, are not SDL's.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0)
            timer_.start(ReadInterval);
    }

    void close()
    {
        if (!timer_.isActive())
            return;
        timer_.stop();
        devices_.clear();
        pointed_ = SDL_HAT_CENTERED;
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK); // Closes the devices.
    }

    void readEvents()
    {
        SDL_Event event;
        while (timer_.isActive() && SDL_PollEvent(&event) != 0) {
            handle(event);
            announceDirections();
        }
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
            SDL_JoystickOpen(event.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            SDL_JoystickClose(SDL_JoystickFromInstanceID(event.jdevice.which));
            devices_.erase(event.jdevice.which);
            break;
        case SDL_JOYBUTTONDOWN:
            emit ButtonDown(event.jbutton.button);
            break;
        case SDL_JOYBUTTONUP:
            emit ButtonUp(event.jbutton.button);
            break;
        case SDL_JOYAXISMOTION:
            devices_[event.jaxis.which].moveAxis(event.jaxis.axis, event.jaxis.value);
            break;
        case SDL_JOYHATMOTION:
            devices_[event.jhat.which].hat = event.jhat.value;
            break;
        default:
            break;
        }
    }

    void announceDirections()
    {
        int now = SDL_HAT_CENTERED;
        for (const auto& [id, pointing] : devices_)
            now |= pointing.stick | pointing.hat;
        const int before = std::exchange(pointed_, now);
        announce(before & ~now, &Joystick::MoveEnded);
        announce(now & ~before, &Joystick::Move);
    }

    void announce(int hatBits, void (Joystick::*signal)(StickDirection))
    {
        for (const Way& way : Ways) {
            if ((hatBits & way.hatBit) != 0 && timer_.isActive())
                emit(this->*signal)(way.direction);
        }
    }

    QTimer timer_;
    std::map<SDL_JoystickID, Pointing> devices_;
    int pointed_ = SDL_HAT_CENTERED; ///< The directions last announced.
};

} // namespace

std::unique_ptr<Joystick> SystemJoystick()
{
    return std::make_unique<SdlJoystick>();
}
