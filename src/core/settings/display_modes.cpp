#include "core/settings/display_modes.h"

#include <algorithm>

namespace {

constexpr int UsualHeight = 480;

constexpr std::array ResolutionModes = {
    DisplayMode{400, &Settings::Enable400, {400, 480, 600, 768}},
    DisplayMode{480, &Settings::Enable480, {480, 600, 768, 400}},
    DisplayMode{600, &Settings::Enable600, {600, 768, 480, 400}},
    DisplayMode{768, &Settings::Enable768, {768, 600, 480, 400}},
};

constexpr std::array DepthModes = {
    DisplayMode{8, &Settings::Enable8, {8, 16, 24, 32}},
    DisplayMode{16, &Settings::Enable16, {16, 24, 32, 8}},
    DisplayMode{24, &Settings::Enable24, {24, 32, 16, 8}},
    DisplayMode{32, &Settings::Enable32, {32, 24, 16, 8}},
};

int CurrentHeight(const Settings& settings)
{
    return PlayFrameOfHeight(settings.PlayResY) ? settings.PlayResY : UsualHeight;
}

void ChooseHeight(Settings& settings, int height)
{
    if (const auto frame = PlayFrameOfHeight(height)) {
        settings.PlayResX = frame->width();
        settings.PlayResY = frame->height();
    }
}

int CurrentDepth(const Settings& settings)
{
    if (settings.PlayDepth == 24 || settings.PlayDepth == 32)
        return 24;
    return settings.PlayDepth == 8 ? 8 : 16;
}

void ChooseDepth(Settings& settings, int depth)
{
    settings.PlayDepth = depth;
}

const DisplayMode& CurrentMode(const Settings& settings, const DisplayModeGroup& group)
{
    return *std::ranges::find(group.modes, group.current(settings), &DisplayMode::value);
}

} // namespace

DisplayModeGroup Resolutions()
{
    return {ResolutionModes, {480, 400, 600, 768}, CurrentHeight, ChooseHeight};
}

DisplayModeGroup ColourDepths()
{
    return {DepthModes, {16, 24, 32, 8}, CurrentDepth, ChooseDepth};
}

std::optional<int> NearestEnabledMode(const Settings& settings, const DisplayModeGroup& group, int value)
{
    const auto wanted = std::ranges::find(group.modes, value, &DisplayMode::value);
    for (const int tried : wanted != group.modes.end() ? wanted->tried : group.otherwise)
        for (const DisplayMode& mode : group.modes)
            if (mode.value == tried && settings.*mode.enabled)
                return tried;
    return std::nullopt;
}

void ChooseEnabledMode(Settings& settings, const DisplayModeGroup& group)
{
    const int current = group.current(settings);
    group.choose(settings, NearestEnabledMode(settings, group, current).value_or(current));
}

void EnableChosenModes(Settings& settings)
{
    if (settings.playsAtChosenResolution())
        for (const DisplayModeGroup& group : {Resolutions(), ColourDepths()})
            settings.*CurrentMode(settings, group).enabled = true;
}

void FitPlayFrameToScreen(Settings& settings, QSize screen)
{
    if (settings.playsAtChosenResolution())
        return;
    settings.PlayResX = screen.width();
    settings.PlayResY = screen.height();
}
