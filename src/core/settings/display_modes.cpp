#include "core/settings/display_modes.h"

#include <algorithm>

namespace {

constexpr int UsualHeight = 480;

constexpr std::array ResolutionModes = {
    DisplayMode{400, &Settings::Enable400, {480, 600, 768}},
    DisplayMode{480, &Settings::Enable480, {600, 768, 400}},
    DisplayMode{600, &Settings::Enable600, {768, 480, 400}},
    DisplayMode{768, &Settings::Enable768, {600, 480, 400}},
};

constexpr std::array DepthModes = {
    DisplayMode{8, &Settings::Enable8, {16, 24}},
    DisplayMode{16, &Settings::Enable16, {24, 8}},
    DisplayMode{24, &Settings::Enable24, {16, 8}},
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
    return {ResolutionModes, CurrentHeight, ChooseHeight};
}

DisplayModeGroup ColourDepths()
{
    return {DepthModes, CurrentDepth, ChooseDepth};
}

void ChooseEnabledMode(Settings& settings, const DisplayModeGroup& group)
{
    const auto isEnabled = [&](int value) {
        return std::ranges::any_of(group.modes, [&](const DisplayMode& mode) {
            return mode.value == value && settings.*mode.enabled;
        });
    };
    const DisplayMode& current = CurrentMode(settings, group);
    const auto* other = std::ranges::find_if(current.fallBack, isEnabled);
    const bool stays = settings.*current.enabled || other == current.fallBack.end();
    group.choose(settings, stays ? current.value : *other);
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
