#include "core/playback/drag.h"

#include "core/playback/run_state.h"

#include <algorithm>
#include <limits>

namespace {

QPoint WithinFrame(QPoint corner, QSize size, QSize frame, int border)
{
    const auto within = [border](int start, int room) {
        return std::min(std::max(start, border), room - border);
    };
    return {within(corner.x(), frame.width() - size.width()),
            within(corner.y(), frame.height() - size.height())};
}

QPoint WithCornerOnGrid(QPoint corner, const Settings& settings)
{
    constexpr int Unlimited = std::numeric_limits<int>::max();
    return {SnapGrid(corner.x(), Unlimited, 0, settings), SnapGrid(corner.y(), Unlimited, 0, settings)};
}

QPoint WithMarginsOnGrid(QPoint corner, const PlayItem& item, const Settings& settings)
{
    const QSize frame = settings.playFrame();
    const int shadow = item.Kind == EventType::Dialogue ? item.Layout.Style.Shadow : 0;
    const int width = item.size.width() - shadow;
    const int height = item.size.height() - shadow;
    const int x = HorizontalPlaceOf(item.Layout.Style.Alignment) == HorizontalPlace::Right
                      ? SnapGrid(corner.x() + width, frame.width() - 1, width, settings) - width
                      : SnapGrid(corner.x(), frame.width() - item.size.width(), 1, settings) - 1;
    const int y = VerticalPlaceOf(item.Layout.Style.Alignment) == VerticalPlace::Top
                      ? SnapGrid(corner.y(), frame.height() - item.size.height() + 1, 1, settings) - 1
                      : SnapGrid(corner.y() + height, frame.height() - 1, height + 1, settings) - height;
    return {x, y};
}

} // namespace

QRect LineRect(MarginLine line, int position, QSize frame)
{
    return line == MarginLine::Vertical ? QRect(0, position, frame.width(), 1)
                                        : QRect(position, 0, 1, frame.height());
}

Drag::Drag(RunState& run, int item, std::optional<MarginLine> line, QPoint grab, QRect box)
    : run_(&run),
      item_(item),
      line_(line),
      grab_(grab),
      origin_(box.topLeft()),
      box_(box)
{
}

std::optional<Drag> Drag::at(QPoint pointer, RunState& run)
{
    if (const std::optional<int> item = run.stage.latest(pointer)) {
        run.AdjustItem = item;
        return Drag(run, *item, std::nullopt, pointer, run.PlayItems[*item].rect());
    }
    if (!run.output.drawsPointer || !run.AdjustItem)
        return std::nullopt;

    const QSize frame = run.settings.playFrame();
    const MarginLines lines(run.PlayItems[*run.AdjustItem], frame);
    for (const MarginLine line : {MarginLine::Vertical, MarginLine::Right, MarginLine::Left})
        if (const auto position = lines.position(line);
            position && LineRect(line, *position, frame).contains(pointer))
            return Drag(run, *run.AdjustItem, line, pointer, LineRect(line, *position, frame));
    return std::nullopt;
}

void Drag::moveTo(QPoint pointer)
{
    if (pointer == grab_) {
        box_.moveTopLeft(origin_);
    } else if (line_) {
        const int wanted = line_ == MarginLine::Vertical ? pointer.y() : pointer.x();
        box_ = LineRect(*line_, lines().dragged(*line_, wanted, run_->settings), run_->settings.playFrame());
    } else {
        box_.moveTopLeft(itemPlace(origin_ + pointer - grab_));
    }
}

void Drag::drop() const
{
    run_->PlaybackChanged = true;
    if (line_) {
        MarginLines moved = lines();
        moved.moveTo(*line_, line_ == MarginLine::Vertical ? box_.top() : box_.left());
        run_->setMargins(item_, moved.margins());
    } else if (box_.topLeft() != origin_) {
        run_->setMargins(item_,
                         MarginsAt(run_->PlayItems[item_], box_.topLeft(), run_->settings.playFrame()));
    }
}

QPoint Drag::itemPlace(QPoint wanted) const
{
    const Settings& settings = run_->settings;
    const PlayItem& item = run_->PlayItems[item_];
    QPoint place;
    if (!run_->output.snapsMargins)
        place = WithinFrame(settings.SnapToGrid ? WithCornerOnGrid(wanted, settings) : wanted, item.size,
                            settings.playFrame(), 1);
    else if (settings.SnapToGrid)
        place = WithMarginsOnGrid(wanted, item, settings);
    else
        place = WithinFrame(wanted, item.size, settings.playFrame(), 0);

    if (VerticalPlaceOf(item.Layout.Style.Alignment) == VerticalPlace::Middle)
        place.setY(origin_.y());
    return place;
}

MarginLines Drag::lines() const
{
    return {run_->PlayItems[item_], run_->settings.playFrame()};
}
