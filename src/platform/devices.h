#pragma once

#include "platform/app_folders.h"
#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/movie.h"
#include "platform/processes.h"
#include "platform/sound.h"

#include <memory>

/// The machine as the program sees it. A test swaps in stand-ins before it makes the window.
struct Devices {
    AppFolders folders;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<Joystick> joystick;
    std::unique_ptr<MoviePlayer> movie;
    std::unique_ptr<Processes> processes;
};

/// The real devices. None is opened before it is used, so this is quick and cannot fail.
[[nodiscard]] Devices OpenDevices(const QString& appDir);
