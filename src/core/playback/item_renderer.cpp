#include "core/playback/item_renderer.h"

#include "core/base/numbers.h"
#include "core/playback/visible_region.h"
#include "core/settings/settings.h"
#include "core/textlayout/render.h"
#include "platform/surfaces.h"

#include <QPainter>

namespace {

enum ErrorCode { OutOfMemory = 7, InvalidPicture = 481 };

tl::unexpected<Failure> UnexpectedError(ErrorCode code)
{
    return Fail("Unexpected playback error detected, code" + SignedForm(code), "Unexpected error");
}

} // namespace

Result<Rendering> ItemRenderer::render(const PlayItem& item)
{
    if (item.Kind != EventType::Dialogue && item.Kind != EventType::Picture)
        return {};
    const QRect area = Moves(item) ? QRect({}, item.size) : VisibleRegionOf(item, settings_).source;
    if (area.isEmpty() || IsMovingText(item))
        return {};
    return item.Kind == EventType::Dialogue ? renderText(item, area) : renderPicture(item, area);
}

QImage ItemRenderer::renderPart(const PlayItem& item, const QRect& area)
{
    return RenderSubtitle(item.Layout, {.background = settings_.SubBackground, .runIn = RunIn(settings_)},
                          area, fonts_);
}

Result<Rendering> ItemRenderer::renderText(const PlayItem& item, const QRect& area)
{
    const auto inColours = [&](ColourMode colours) {
        return RenderSubtitle(item.Layout, {.background = settings_.SubBackground, .colours = colours}, area,
                              fonts_);
    };
    Rendering rendering{.picture = inColours(ColourMode::Primary), .origin = area.topLeft()};
    if (item.Effect == EffectKind::Karaoke)
        rendering.highlight = std::exchange(rendering.picture, inColours(ColourMode::Secondary));
    if (rendering.picture.isNull())
        return UnexpectedError(OutOfMemory);
    return rendering;
}

Result<Rendering> ItemRenderer::renderPicture(const PlayItem& item, const QRect& area) const
{
    const QImage image(item.Text);
    if (image.isNull())
        return UnexpectedError(InvalidPicture);

    QImage picture = FilledSurface(area.size(), ToQColor(settings_.SubBackground));
    if (picture.isNull())
        return UnexpectedError(OutOfMemory);
    QPainter(&picture).drawImage(QRect({}, area.size()), image, area);
    return Rendering{.picture = picture, .origin = area.topLeft()};
}
