#include "platform/surfaces.h"

#include <algorithm>

namespace {

constexpr QRgb ColourBits = 0xFFFFFF;

/// A surface's cache key changes whenever it is drawn on, so no pixels need be compared.
bool IsSame(const Blit& a, const Blit& b)
{
    return a.surface.cacheKey() == b.surface.cacheKey() && a.to == b.to && a.source == b.source &&
           a.key == b.key;
}

QRgb* PixelAt(QImage& surface, int x, int y)
{
    return reinterpret_cast<QRgb*>(surface.scanLine(y)) + x;
}

const QRgb* PixelAt(const QImage& surface, int x, int y)
{
    return reinterpret_cast<const QRgb*>(surface.constScanLine(y)) + x;
}

void CopyKeyed(const QRgb* from, int count, QRgb* to, QRgb key)
{
    // Without a branch, so that the compiler can take several pixels at a time.
    for (int x = 0; x < count; ++x)
        to[x] = ((from[x] ^ key) & ColourBits) != 0 ? from[x] : to[x];
}

} // namespace

QImage FilledSurface(QSize size, const QColor& colour)
{
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(colour);
    return surface;
}

void Copy(const Blit& blit, QImage& target, const QRect& clip)
{
    if (blit.source.isEmpty())
        return;
    const QPoint offset = blit.to - blit.source.topLeft();
    const QRect area = (blit.source & blit.surface.rect()).translated(offset) & clip & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* from = PixelAt(blit.surface, area.left() - offset.x(), y - offset.y());
        QRgb* to = PixelAt(target, area.left(), y);
        if (blit.key)
            CopyKeyed(from, area.width(), to, *blit.key);
        else
            std::copy_n(from, area.width(), to);
    }
}

FrameBuffer::FrameBuffer(QSize size, const QColor& background)
    : image_(FilledSurface(size, background)),
      background_(background.rgb())
{
}

QRegion FrameBuffer::compose(std::vector<Blit> blits)
{
    const QRegion changed = differences(blits);
    shown_ = std::move(blits);
    for (const QRect& area : changed) {
        erase(area);
        for (const Blit& blit : shown_)
            Copy(blit, image_, area);
    }
    return changed;
}

QRegion FrameBuffer::differences(const std::vector<Blit>& blits) const
{
    QRegion changed;
    const auto add = [&](const Blit& blit) {
        if (!blit.source.isEmpty())
            changed += blit.destination() & image_.rect();
    };

    // A blit is left alone when it is in both frames, and in the same order among those that are.
    auto old = shown_.begin();
    for (const Blit& blit : blits) {
        const auto same = std::find_if(old, shown_.end(), [&](const Blit& b) { return IsSame(b, blit); });
        if (same == shown_.end()) {
            add(blit);
            continue;
        }
        std::for_each(old, same, add);
        old = same + 1;
    }
    std::for_each(old, shown_.end(), add);
    return changed;
}

void FrameBuffer::erase(const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(PixelAt(image_, area.left(), y), area.width(), background_);
}
