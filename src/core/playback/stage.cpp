#include "core/playback/stage.h"

#include "core/playback/output.h"
#include "core/playback/visible_region.h"

#include <algorithm>

Stage::Stage(std::span<const PlayItem> items, const Settings& settings, ItemRenderer& renderer)
    : items_(items),
      settings_(settings),
      renderer_(renderer)
{
}

void Stage::advance(Hundredths time)
{
    time_ = time;
    std::erase_if(OnScreenItems_, [time](const ShownItem& shown) { return shown.item().End <= time; });
    for (ShownItem& shown : OnScreenItems_) {
        shown.countPass();
        shown.update(time, renderer_);
    }
}

void Stage::show(int item, Rendering rendering)
{
    OnScreenItems_.emplace_back(items_[item], settings_);
    replace(item, std::move(rendering));
}

void Stage::replace(int item, Rendering rendering)
{
    const auto shown =
        std::ranges::find_if(OnScreenItems_, [&](const ShownItem& other) { return indexOf(other) == item; });
    if (shown == OnScreenItems_.end())
        return;
    shown->setRendering(std::move(rendering));
    shown->update(time_, renderer_);
}

bool Stage::Animating() const
{
    return std::ranges::any_of(OnScreenItems_, Moves, &ShownItem::item);
}

std::optional<int> Stage::latest(std::optional<QPoint> under) const
{
    std::optional<int> found;
    for (const ShownItem& shown : OnScreenItems_)
        if (!under || shown.item().rect().contains(*under))
            found = std::max(found.value_or(0), indexOf(shown));
    return found;
}

void Stage::draw(std::vector<Blit>& frame) const
{
    std::optional<QRgb> key;
    if (OutputOf(settings_).showsThrough)
        key = ToQColor(settings_.SubBackground).rgb();
    for (const ShownItem& shown : OnScreenItems_)
        shown.draw(frame, key);
}

int Stage::indexOf(const ShownItem& shown) const
{
    return static_cast<int>(&shown.item() - items_.data());
}
