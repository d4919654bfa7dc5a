#include "core/script/play_resolution.h"

#include "core/settings/display_modes.h"

namespace {

/// A value that stays is left alone, and with it the width that a script may have asked for.
void FitToEnabled(Settings& settings, const DisplayModeGroup& group, int value)
{
    if (const int nearest = NearestEnabledMode(settings, group, value).value_or(group.otherwise.front());
        nearest != value)
        group.choose(settings, nearest);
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
        Resolutions().choose(settings, *wanted.height);
    settings.PlayResX = wanted.width.value_or(settings.PlayResX);
    settings.PlayDepth = wanted.depth.value_or(settings.PlayDepth);
}

void SelectEnabledPlayRes(Settings& settings)
{
    if (!settings.playsAtChosenResolution())
        return;
    FitToEnabled(settings, Resolutions(), settings.PlayResY);
    FitToEnabled(settings, ColourDepths(), settings.PlayDepth);
    EnableChosenModes(settings);
}
