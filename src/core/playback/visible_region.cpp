#include "core/playback/visible_region.h"

#include "core/playback/output.h"
#include "core/textlayout/render.h"

#include <algorithm>

namespace {

/// A picture along one axis of the frame: where it starts, and between which pixels it may be seen.
struct Stretch {
    qint64 start = 0;
    qint64 first = 0;
    qint64 end = 0;
};

Stretch Whole(qint64 start, int length)
{
    return {start, start, start + length};
}

/// A picture that reaches past the limit stops one pixel short of it.
Stretch CutBefore(int limit, qint64 start, int length)
{
    return {start, start, start + length > limit ? qint64{limit} - 1 : start + length};
}

Stretch Travelled(const Movement& movement, qint64 travel, int length)
{
    Stretch stretch = CutBefore(movement.EffectStartPos, movement.EffectStartPos - travel, length);
    stretch.first = std::max<qint64>(stretch.first, movement.EffectEndPos);
    return stretch;
}

VisibleRegion InFrame(Stretch across, Stretch down, QSize frame)
{
    const qint64 left = std::max<qint64>(across.first, 0);
    const qint64 top = std::max<qint64>(down.first, 0);
    const qint64 width = std::min<qint64>(across.end, frame.width()) - left;
    const qint64 height = std::min<qint64>(down.end, frame.height()) - top;
    if (width <= 0 || height <= 0)
        return {};
    return {QPoint(static_cast<int>(left), static_cast<int>(top)),
            QRect(static_cast<int>(left - across.start), static_cast<int>(top - down.start),
                  static_cast<int>(width), static_cast<int>(height))};
}

} // namespace

QSize RunIn(const Settings& settings)
{
    return settings.RegulateScroll ? settings.playFrame() : QSize(0, 0);
}

VisibleRegion VisibleRegionOf(const PlayItem& item, const Settings& settings, int passes)
{
    const QSize frame = settings.playFrame();
    const QPoint at = item.position;
    if (!OutputOf(settings).fitsItemsInFrame)
        return InFrame(Whole(at.x(), item.size.width()), Whole(at.y(), item.size.height()), frame);

    const QSize runIn = IsMovingText(item) ? RunIn(settings) : QSize(0, 0);
    const QSize size = IsMovingText(item) ? SubtitlePictureSize(item.Layout, runIn) : item.size;
    const qint64 travel = passes / std::max(item.movement.EffectDelay, 1);
    Stretch across = CutBefore(frame.width(), std::max(at.x(), 0), size.width());
    Stretch down = CutBefore(frame.height(), at.y(), size.height());
    if (item.Effect == EffectKind::ScrollUp) {
        down = Travelled(item.movement, runIn.height() + travel, size.height());
    } else if (item.Effect == EffectKind::Banner) {
        across = Travelled(item.movement, runIn.width() + travel, size.width());
        down = CutBefore(frame.height(), std::max(at.y(), 0), size.height());
    }
    return InFrame(across, down, frame);
}
