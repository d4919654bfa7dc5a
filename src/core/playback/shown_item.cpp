#include "core/playback/shown_item.h"

#include "core/playback/visible_region.h"
#include "core/settings/settings.h"

namespace {

/// Short enough to be rendered between two frames.
constexpr int TileLength = 128;

} // namespace

void ShownItem::setRendering(Rendering rendering)
{
    rendering_ = std::move(rendering);
    stepsDone_ = 0;
    tiles_.clear();
}

void ShownItem::update(Hundredths time, ItemRenderer& renderer)
{
    if (IsMovingText(item())) {
        followMovement(renderer);
        return;
    }
    const std::vector<KaraokeStep>& steps = item().KaraokeSteps;
    while (stepsDone_ < steps.size() && qint64{item().Start} + steps[stepsDone_].StepTime <= time)
        ++stepsDone_;
}

void ShownItem::draw(std::vector<Blit>& frame, std::optional<QRgb> key) const
{
    const VisibleRegion visible = VisibleRegionOf(item(), *settings_, passes_);
    const auto add = [&](const QImage& surface, QPoint origin, const QRect& area) {
        const QRect part = QRect(origin, surface.size()) & area & visible.source;
        if (!part.isEmpty())
            frame.push_back({surface, visible.to + part.topLeft() - visible.source.topLeft(),
                             part.translated(-origin), key});
    };
    if (IsMovingText(item())) {
        for (const auto& [number, tile] : tiles_)
            add(tile.surface, tile.origin, visible.source);
        return;
    }
    // The pictures themselves are never drawn on, so a frame need draw again only the parts that change.
    QRegion plain(visible.source);
    for (const QRect& part : sung()) {
        add(rendering_.highlight, rendering_.origin, part);
        plain -= part;
    }
    for (const QRect& part : plain)
        add(rendering_.picture, rendering_.origin, part);
}

std::vector<QRect> ShownItem::sung() const
{
    std::vector<QRect> parts;
    const std::vector<KaraokeStep>& steps = item().KaraokeSteps;
    const bool oneAtATime = !settings_->KaraokeCont && !settings_->KaraokeHighlightsAll;
    for (size_t step = oneAtATime && stepsDone_ > 0 ? stepsDone_ - 1 : 0; step < stepsDone_; ++step) {
        const QRect& rect = steps[step].StepRect;
        // The steps along a line make one part, which grows from frame to frame.
        QRect* last = parts.empty() ? nullptr : &parts.back();
        if (last && last->top() == rect.top() && last->bottom() == rect.bottom() &&
            rect.left() >= last->left() && rect.left() <= last->right() + 1)
            *last |= rect;
        else
            parts.push_back(rect);
    }
    return parts;
}

void ShownItem::followMovement(ItemRenderer& renderer)
{
    const QRect visible = VisibleRegionOf(item(), *settings_, passes_).source;
    if (visible.isEmpty())
        return tiles_.clear();

    const bool sideways = item().Effect == EffectKind::Banner;
    const int first = (sideways ? visible.left() : visible.top()) / TileLength;
    const int last = (sideways ? visible.right() : visible.bottom()) / TileLength;
    tiles_.erase(tiles_.begin(), tiles_.lower_bound(first));
    for (int number = first; number <= last; ++number) {
        if (tiles_.contains(number))
            continue;
        const QRect area = sideways ? QRect(number * TileLength, visible.top(), TileLength, visible.height())
                                    : QRect(visible.left(), number * TileLength, visible.width(), TileLength);
        tiles_[number] = {renderer.renderPart(item(), area), area.topLeft()};
    }
}
