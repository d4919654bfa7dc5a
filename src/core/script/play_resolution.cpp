#include "core/script/play_resolution.h"

#include <algorithm>

namespace {

using Preference = std::array<int, 4>;

struct Mode {
    int value;
    bool Settings::*enabled;
    Preference tried;
};

/// The heights or the depths. `otherwise` is tried for a value that is no mode, and begins with the last
/// resort.
struct Modes {
    std::array<Mode, 4> modes;
    Preference otherwise;
};

constexpr Modes Heights = {{{{400, &Settings::Enable400, {400, 480, 600, 768}},
                             {480, &Settings::Enable480, {480, 600, 768, 400}},
                             {600, &Settings::Enable600, {600, 768, 480, 400}},
                             {768, &Settings::Enable768, {768, 600, 480, 400}}}},
                           {480, 400, 600, 768}};

constexpr Modes Depths = {{{{8, &Settings::Enable8, {8, 16, 24, 32}},
                            {16, &Settings::Enable16, {16, 24, 32, 8}},
                            {24, &Settings::Enable24, {24, 32, 16, 8}},
                            {32, &Settings::Enable32, {32, 24, 16, 8}}}},
                          {16, 24, 32, 8}};

int NearestEnabled(Settings& settings, const Modes& table, int current)
{
    const auto modeOf = [&](int value) { return std::ranges::find(table.modes, value, &Mode::value); };
    const auto mode = modeOf(current);
    for (const int value : mode != table.modes.end() ? mode->tried : table.otherwise)
        if (settings.*modeOf(value)->enabled)
            return value;
    settings.*modeOf(table.otherwise.front())->enabled = true;
    return table.otherwise.front();
}

void ChooseHeight(Settings& settings, int height)
{
    settings.PlayResY = height;
    settings.PlayResX = PlayFrameOfHeight(height).value_or(settings.playFrame()).width();
}

} // namespace

void WantedDisplay::askWidth(int pixels)
{
    if (pixels == 640 || pixels == 800 || pixels == 1024)
        width = pixels;
}

void WantedDisplay::askHeight(int pixels)
{
    if (PlayFrameOfHeight(pixels))
        height = pixels;
}

void WantedDisplay::askDepth(int bits)
{
    if (bits == 8 || bits == 16 || bits == 24)
        depth = bits;
}

void AdoptWantedDisplay(Settings& settings, const WantedDisplay& wanted)
{
    if (!settings.UseDirectDraw || !(wanted.width || wanted.height || wanted.depth))
        return;
    settings.UseWindowsResolution = false;
    if (wanted.height)
        ChooseHeight(settings, *wanted.height);
    settings.PlayResX = wanted.width.value_or(settings.PlayResX);
    settings.PlayDepth = wanted.depth.value_or(settings.PlayDepth);
}

void SelectEnabledPlayRes(Settings& settings)
{
    if (!settings.playsAtChosenResolution())
        return;
    if (const int height = NearestEnabled(settings, Heights, settings.PlayResY); height != settings.PlayResY)
        ChooseHeight(settings, height);
    settings.PlayDepth = NearestEnabled(settings, Depths, settings.PlayDepth);
}
