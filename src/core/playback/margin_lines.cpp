#include "core/playback/margin_lines.h"

#include "core/settings/settings.h"

#include <algorithm>

namespace {

constexpr int BigStep = 10;

/// How near the keys, and the mouse, let the left and the right line come to each other.
constexpr int KeyGap = 20;
constexpr int DragGap = 10;

int Within(int value, int lower, int upper)
{
    return std::max(std::min(value, upper), lower);
}

Margins MarginsInEffect(const PlayItem& item, QSize frame)
{
    Margins margins = MarginsOf(item);
    const Margins here = MarginsAt(item, item.position, frame);
    if (item.Kind != EventType::Dialogue && margins.MarginL == 0)
        margins.MarginL = here.MarginL;
    if (item.place != 0)
        margins.MarginV = here.MarginV;
    return margins;
}

} // namespace

int SnapGrid(int value, int upper, int lower, const Settings& settings)
{
    const int interval = std::max(settings.SnapGridInterval, 1);
    const int remainder = value % interval;
    const int nearest = value - remainder + (remainder > interval / 2 ? interval : 0);
    return Within(nearest, lower, upper);
}

MarginLines::MarginLines(const PlayItem& item, QSize frame)
    : frame_(frame),
      place_(VerticalPlaceOf(item.Layout.Style.Alignment)),
      own_(MarginsOf(item)),
      start_(MarginsInEffect(item, frame)),
      shown_(start_)
{
}

std::optional<int> MarginLines::position(MarginLine line) const
{
    if (line == MarginLine::Vertical && place_ == VerticalPlace::Middle)
        return std::nullopt;
    return at(line);
}

void MarginLines::moveTo(MarginLine line, int position)
{
    if (position == at(line))
        return;

    // A row reads a margin of 0 as its style's.
    const auto margin = [](int pixels) { return std::clamp(pixels, 1, MaxMargin); };
    switch (line) {
    case MarginLine::Left:
        shown_.MarginL = margin(position + 1);
        break;
    case MarginLine::Right:
        shown_.MarginR = margin(frame_.width() - position - 1);
        break;
    case MarginLine::Vertical:
        shown_.MarginV = margin(place_ == VerticalPlace::Top ? position + 1 : frame_.height() - position - 1);
        break;
    }
}

void MarginLines::step(MarginLine line, int sign, bool big, const Settings& settings)
{
    if (!position(line))
        return;
    if (settings.SnapToGrid)
        return moveTo(line, snapped(line, sign, settings));

    const Limits limits = stepLimits(line, big);
    const int wanted = at(line) + sign * (big ? BigStep : 1);
    if (sign < 0 ? wanted >= limits.lower : wanted <= limits.upper)
        moveTo(line, wanted);
}

int MarginLines::dragged(MarginLine line, int wanted, const Settings& settings) const
{
    const int snap = settings.SnapToGrid ? 1 : 0;
    Limits limits{1, frame_.height() - 2 + snap};
    if (line == MarginLine::Left)
        limits = {snap, at(MarginLine::Right) - DragGap};
    else if (line == MarginLine::Right)
        limits = {at(MarginLine::Left) + DragGap, frame_.width() - 2 + snap};
    return settings.SnapToGrid ? SnapGrid(wanted, limits.upper, limits.lower, settings) - 1
                               : Within(wanted, limits.lower, limits.upper);
}

Margins MarginLines::margins() const
{
    const auto pick = [this](int Margins::*margin) {
        return shown_.*margin == start_.*margin ? own_.*margin : shown_.*margin;
    };
    return {pick(&Margins::MarginL), pick(&Margins::MarginR), pick(&Margins::MarginV)};
}

int MarginLines::at(MarginLine line) const
{
    switch (line) {
    case MarginLine::Left:
        return shown_.MarginL - 1;
    case MarginLine::Right:
        return frame_.width() - shown_.MarginR - 1;
    case MarginLine::Vertical:
        return place_ == VerticalPlace::Top ? shown_.MarginV - 1 : frame_.height() - shown_.MarginV - 1;
    }
    Q_UNREACHABLE();
}

/// A big step stops one or two pixels sooner than single ones.
MarginLines::Limits MarginLines::stepLimits(MarginLine line, bool big) const
{
    const int sooner = big ? 1 : 0;
    switch (line) {
    case MarginLine::Left:
        return {2 * sooner, frame_.width() - shown_.MarginR - KeyGap + 2 - sooner};
    case MarginLine::Right:
        return {shown_.MarginL + KeyGap + 1 + sooner, frame_.width() - 2 - sooner};
    case MarginLine::Vertical:
        return {2 + sooner, frame_.height() - 2 - sooner};
    }
    Q_UNREACHABLE();
}

int MarginLines::snapped(MarginLine line, int sign, const Settings& settings) const
{
    Limits limits{1, frame_.height() - 1};
    if (line == MarginLine::Left)
        limits = {1, frame_.width() - shown_.MarginR - KeyGap};
    else if (line == MarginLine::Right)
        limits = {shown_.MarginL + KeyGap, frame_.width() - 1};
    const auto after = [&](int distance) {
        return SnapGrid(at(line) - 1 + sign * distance, limits.upper, limits.lower, settings) - 1;
    };

    // On a wide grid a big step would only be snapped back.
    const int near = after(BigStep);
    return (near - at(line)) * sign > 0 ? near : after(std::max(settings.SnapGridInterval, BigStep));
}
