#include "platform/devices.h"

Devices OpenDevices(const QString& appDir)
{
    return {
        .folders = AppFolders(appDir),
        .clock = std::make_unique<SteadyClock>(),
        .processes = std::make_unique<SystemProcesses>(),
    };
}
