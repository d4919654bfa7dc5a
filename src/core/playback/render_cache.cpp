#include "core/playback/render_cache.h"

#include "platform/clock.h"

namespace {

constexpr std::chrono::milliseconds TimeBetweenTicks{3};

/// More than a screenful, as all of one can come due at once.
constexpr int Enough = OnScreenLimit + 2;

} // namespace

RenderCache::RenderCache(std::span<const PlayItem> items, ItemRenderer& renderer, const Clock& clock)
    : items_(items),
      renderer_(renderer),
      clock_(clock)
{
}

Result<void> RenderCache::reset(int item)
{
    NextPlayItem_ = item;
    ahead_.clear();
    return fill(LookAhead);
}

Result<void> RenderCache::LoadLookAhead()
{
    return fill(Enough);
}

Rendering RenderCache::take()
{
    Rendering rendering = std::move(ahead_.front());
    ahead_.pop_front();
    ++NextPlayItem_;
    return rendering;
}

Result<void> RenderCache::fill(int atLeast)
{
    const auto deadline = clock_.now() + TimeBetweenTicks;
    while (RenderedAhead() < LookAhead && NextPlayItem_ + RenderedAhead() < std::ssize(items_) &&
           (RenderedAhead() < atLeast || clock_.now() < deadline)) {
        Result<Rendering> rendering = renderer_.render(items_[NextPlayItem_ + RenderedAhead()]);
        if (!rendering)
            return Fail(rendering.error());
        ahead_.push_back(std::move(*rendering));
    }
    return {};
}
