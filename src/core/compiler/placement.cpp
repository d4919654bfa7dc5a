#include "core/compiler/placement.h"

#include "core/compiler/karaoke_steps.h"
#include "core/settings/settings.h"
#include "core/textlayout/render.h"

#include <algorithm>

namespace {

/// What a subtitle's picture holds beside its text, shadow aside.
constexpr QSize Border(12, 8);

/// How much wider than its text the room is that MarginsAt leaves a subtitle.
constexpr int SpareRoom = Border.width() - 1;

bool IsSubtitle(const PlayItem& item)
{
    return item.Kind == EventType::Dialogue;
}

/// Rounds down, also for an item that is larger than the frame.
int Half(int length)
{
    return length >> 1;
}

int LeftOf(const PlayItem& item, int frameWidth)
{
    if (IsSubtitle(item))
        return SubtitleLeft(item.Layout, frameWidth);
    const int margin = item.Layout.Style.MarginL;
    return margin != 0 ? margin : Half(frameWidth - item.size.width());
}

int TopOf(const PlayItem& item, int frameHeight)
{
    const int margin = std::clamp(item.Layout.Style.MarginV, -MaxTextExtent, MaxTextExtent);
    switch (VerticalPlaceOf(item.Layout.Style.Alignment)) {
    case VerticalPlace::Top:
        return margin - 1;
    case VerticalPlace::Middle:
        return Half(frameHeight - item.Layout.Height - Border.height());
    case VerticalPlace::Bottom:
        break;
    }
    return frameHeight - margin - item.size.height();
}

Margins SideMarginsAt(const PlayItem& item, int left, int frameWidth)
{
    if (!IsSubtitle(item))
        return {.MarginL = left, .MarginR = frameWidth - left - item.size.width()};

    Margins margins{.MarginL = left + 1, .MarginR = frameWidth - left - item.Layout.Width - Border.width()};
    if (HorizontalPlaceOf(item.Layout.Style.Alignment) == HorizontalPlace::Centre) {
        // A line that fills the frame would need margins below 1; widening both alike keeps its centre.
        const int lacking = std::clamp(1 - std::min(margins.MarginL, margins.MarginR), 0, SpareRoom / 2);
        margins.MarginL += lacking;
        margins.MarginR += lacking;
    }
    return margins;
}

} // namespace

Margins MarginsOf(const PlayItem& item)
{
    const StyleDef& style = item.Layout.Style;
    return {style.MarginL, style.MarginR, style.MarginV};
}

void PlaceEvent(PlayItem& item, QSize frame)
{
    item.position = {LeftOf(item, frame.width()), TopOf(item, frame.height())};
}

void LayOutItem(PlayItem& item, const Settings& settings, FontCache& fonts)
{
    if (!IsSubtitle(item))
        return;
    const LayoutOptions options{
        .frameWidth = settings.PlayResX, .SmartWrap = settings.SmartWrap, .Effect = item.Effect};
    item.Layout = LayoutSubtitle(item.Text, item.Layout.Style, options, fonts);
    item.size = SubtitlePictureSize(item.Layout);
    if (item.Effect == EffectKind::Karaoke)
        item.KaraokeSteps = KaraokeStepsOf(item.Layout, item.lead, settings.KaraokeCont);
}

void ApplyMargins(PlayItem& item, Margins margins, const Settings& settings)
{
    StyleDef& style = item.Layout.Style;
    style.MarginL = margins.MarginL;
    style.MarginR = margins.MarginR;
    style.MarginV = margins.MarginV;
    item.place = 0;
    FontCache fonts;
    LayOutItem(item, settings, fonts);
    PlaceEvent(item, settings.playFrame());
}

Margins MarginsAt(const PlayItem& item, QPoint position, QSize frame)
{
    const Margins sides = SideMarginsAt(item, position.x(), frame.width());
    const int vertical = VerticalPlaceOf(item.Layout.Style.Alignment) == VerticalPlace::Top
                             ? position.y() + 1
                             : frame.height() - position.y() - item.size.height();
    const auto storable = [](int margin) { return std::clamp(margin, 1, MaxMargin); };
    return {storable(sides.MarginL), storable(sides.MarginR), storable(vertical)};
}
