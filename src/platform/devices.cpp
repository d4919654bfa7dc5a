#include "platform/devices.h"

Devices OpenDevices(const QString& appDir)
{
    return {
        .folders = AppFolders(appDir),
        .clock = std::make_unique<SteadyClock>(),
        .sound = SystemSound(),
        .joystick = SystemJoystick(),
        .movie = SystemMoviePlayer(),
        .processes = std::make_unique<SystemProcesses>(),
    };
}
