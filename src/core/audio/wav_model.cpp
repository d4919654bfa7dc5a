#include "core/audio/wav_model.h"

#include "core/settings/settings.h"

#include <algorithm>

WavModel::WavModel(Settings& settings) : settings_(settings), view_(0, 0, 0)
{
    close();
}

void WavModel::load(Waveform waveform)
{
    waveform_ = std::move(waveform);
    settings_.Zoom = std::clamp(settings_.Zoom, 0, waveform_.WavZoomSteps);
    view_ = WavView(waveform_.WavColumnCount(), view_.WavPanelWidth(), settings_.Zoom);
    select({});
    emit viewChanged();
}

void WavModel::close()
{
    previous_ = {};
    load({});
}

void WavModel::setPanelWidth(int width)
{
    view_.setPanelWidth(width);
    emit viewChanged();
}

void WavModel::scrollTo(int position)
{
    view_.scrollTo(position);
    emit viewChanged();
}

void WavModel::setZoom(int position)
{
    settings_.Zoom = std::clamp(position, 0, waveform_.WavZoomSteps);
    view_.zoom(settings_.Zoom, waveform_.columnAt(selection_.start));
    emit viewChanged();
}

void WavModel::WavSeek()
{
    view_.seek(waveform_.columnAt(selection_.start));
    emit viewChanged();
}

void WavModel::select(WavSpan span)
{
    selection_ = span;
    emit selectionChanged();
}

void WavModel::selectFrom(Hundredths start)
{
    const Hundredths end = std::min(ClampTime(qint64{start} + settings_.DefEventDur), waveform_.length());
    select({start, std::max(start, end)});
    WavSeek();
}

void WavModel::placeEdge(WavEdge edge, int pixel)
{
    previous_.*edge = selection_.*edge;
    selection_.*edge = std::min(waveform_.timeOfColumn(view_.columnAt(pixel)), waveform_.length());
    emit selectionChanged();
}

void WavModel::stepEdge(WavEdge edge, Hundredths step)
{
    const Hundredths time = selection_.*edge + step;
    selection_.*edge = step < 0 ? std::max(time, 0) : std::min(time, waveform_.length());
    emit selectionChanged();
}

void WavModel::stepBack()
{
    select(previous_);
    WavSeek();
}

Result<void> WavModel::selectEvent(Hundredths start, Hundredths end, Hundredths offset)
{
    select({ClampTime(qint64{start} - offset), ClampTime(qint64{end} - offset)});
    if (std::min(start, end) < offset || std::max(start, end) - offset > waveform_.length())
        return Fail(OutsideTheWav());
    return {};
}

Failure OutsideTheWav()
{
    return {"Timings for this row do not fall within the wav file", "Wrong wav file"};
}
