#pragma once

#include "core/settings/settings.h"

/// A check box and the setting that it shows.
struct TickOption {
    const char* name;
    const char* caption;
    bool Settings::*setting;
    const char* help;
};
