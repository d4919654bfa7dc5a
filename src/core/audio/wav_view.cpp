#include "core/audio/wav_view.h"

#include "core/base/numbers.h"

#include <algorithm>

WavView::WavView(int columnCount, int panelWidth, int zoomPosition)
    : columnCount_(std::max(columnCount, 1)),
      width_(std::max(panelWidth, 1)),
      zoomPosition_(zoomPosition)
{
}

int WavView::WavColumnsPerPixel() const
{
    return std::max(RoundToLong(static_cast<double>(columnCount_) / WavZoom() / width_), 1);
}

int WavView::WavViewSpan() const
{
    // What is really drawn, which the rounding above makes more or less than the zoom's share of the WAV.
    return std::min(width_ * WavColumnsPerPixel(), columnCount_);
}

int WavView::pixelOf(qint64 column) const
{
    return RoundToLong(static_cast<double>(column - start_) / WavColumnsPerPixel());
}

int WavView::scrollMaximum() const
{
    return RoundToLong(static_cast<double>(columnCount_ - WavViewSpan()) * ScrollStepsPerPanel /
                       WavViewSpan());
}

int WavView::scrollPosition() const
{
    return RoundToLong(static_cast<double>(start_) * ScrollStepsPerPanel / WavViewSpan());
}

void WavView::scrollTo(int position)
{
    position = std::clamp(position, 0, scrollMaximum());
    if (position > 0 && position == scrollMaximum())
        startAt(columnCount_);
    else
        startAt(qint64{position} * WavViewSpan() / ScrollStepsPerPanel);
}

void WavView::zoom(int position, int column)
{
    zoomPosition_ = position;
    startBefore(column);
}

void WavView::seek(int column)
{
    if (column >= start_ && column - start_ < WavViewSpan())
        return;
    startBefore(column);
    scrollTo(scrollPosition());
}

void WavView::setPanelWidth(int width)
{
    width_ = std::max(width, 1);
    startAt(start_);
}

void WavView::startAt(qint64 column)
{
    // On a whole pixel, or the picture would shimmer as it scrolls.
    const qint64 aligned = column - column % WavColumnsPerPixel();
    start_ = static_cast<int>(std::clamp<qint64>(aligned, 0, columnCount_ - WavViewSpan()));
}

void WavView::startBefore(int column)
{
    startAt(qint64{column} - WavViewSpan() / ScrollStepsPerPanel);
}
