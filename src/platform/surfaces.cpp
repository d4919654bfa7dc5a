#include "platform/surfaces.h"

#include <algorithm>

namespace {

constexpr QRgb ColourBits = 0xFFFFFF;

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
    std::erase_if(blits, [](const Blit& blit) { return blit.source.isEmpty(); });
    std::vector<Shown> shown;
    shown.reserve(blits.size());
    for (const Blit& blit : blits)
        shown.push_back(
            {blit.surface.cacheKey(), blit.to - blit.source.topLeft(), blit.key, blit.destination()});
    const QRegion changed = differences(shown);
    shown_ = std::move(shown);
    for (const QRect& area : changed) {
        erase(area);
        for (const Blit& blit : blits)
            Copy(blit, image_, area);
    }
    return changed;
}

QRegion FrameBuffer::differences(const std::vector<Shown>& blits) const
{
    QRegion changed;
    const auto add = [&](const QRegion& area) { changed += area & image_.rect(); };
    const auto addWhole = [&](const Shown& blit) { add(blit.destination); };

    // A blit is left alone when it is in both frames, and in the same order among those that are. One that
    // shows more or less of the same surface at the same place changes only what it gains or loses.
    auto old = shown_.begin();
    for (const Shown& blit : blits) {
        auto same = std::find(old, shown_.end(), blit);
        if (same == shown_.end())
            same = std::find_if(old, shown_.end(), [&](const Shown& b) { return b.sameSurfaceAs(blit); });
        if (same == shown_.end()) {
            addWhole(blit);
            continue;
        }
        std::for_each(old, same, addWhole);
        add(QRegion(same->destination) ^ QRegion(blit.destination));
        old = same + 1;
    }
    std::for_each(old, shown_.end(), addWhole);
    return changed;
}

void FrameBuffer::erase(const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(PixelAt(image_, area.left(), y), area.width(), background_);
}
