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
    if (!IsMovingText(item()))
        tiles_[0] = {rendering_.picture, rendering_.origin};
}

void ShownItem::update(Hundredths time, ItemRenderer& renderer)
{
    if (IsMovingText(item()))
        followMovement(renderer);
    else
        highlight(time);
}

void ShownItem::draw(std::vector<Blit>& frame, std::optional<QRgb> key) const
{
    const VisibleRegion visible = VisibleRegionOf(item(), *settings_, passes_);
    for (const auto& [number, tile] : tiles_) {
        const QRect part = QRect(tile.origin, tile.surface.size()) & visible.source;
        if (!part.isEmpty())
            frame.push_back({tile.surface, visible.to + part.topLeft() - visible.source.topLeft(),
                             part.translated(-tile.origin), key});
    }
}

void ShownItem::highlight(Hundredths time)
{
    Tile& tile = tiles_[0];
    const auto copy = [&tile](const QImage& from, const KaraokeStep& step) {
        Copy({from}, tile.surface, step.StepRect.translated(-tile.origin));
    };

    const std::vector<KaraokeStep>& steps = item().KaraokeSteps;
    const bool oneAtATime = !settings_->KaraokeCont && !settings_->KaraokeHighlightsAll;
    for (; stepsDone_ < steps.size() && qint64{item().Start} + steps[stepsDone_].StepTime <= time;
         ++stepsDone_) {
        if (oneAtATime && stepsDone_ > 0)
            copy(rendering_.picture, steps[stepsDone_ - 1]);
        copy(rendering_.highlight, steps[stepsDone_]);
    }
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
