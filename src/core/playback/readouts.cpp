#include "core/playback/readouts.h"

#include "core/document/script_time.h"
#include "core/playback/run_state.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr Hundredths RefreshInterval = 3;

const OverlayItem& OverlayOf(Readout readout, const RunState& run)
{
    return run.settings.*EntryOf(readout).overlay;
}

QFont ReadoutFont(Readout readout, const RunState& run)
{
    const OverlayItem& overlay = OverlayOf(readout, run);
    return CaptionFont(overlay.Font, overlay.Size, overlay.Bold, run.output.readoutScale);
}

QColor ReadoutGround(Readout readout, const RunState& run)
{
    const OverlayItem& overlay = OverlayOf(readout, run);
    return ToQColor(overlay.UseDefBackColour ? run.settings.SubBackground : overlay.BackColour);
}

} // namespace

Readouts::Readouts(RunState& run)
    : run_(run),
      captions_{captionFor(Readout::Clock), captionFor(Readout::EventClock), captionFor(Readout::Speed),
                captionFor(Readout::Offset)},
      twin_(captionFor(Readout::Clock)),
      preview_(run, ReadoutFont(Readout::Preview, run), ReadoutGround(Readout::Preview, run))
{
    setTime(run.clock.PlayTime());
}

void Readouts::UpdateClocks(Hundredths time, std::optional<Hundredths> heldAt)
{
    if (std::abs(time - LastReadoutTime_) < RefreshInterval)
        return;
    LastReadoutTime_ = time;
    previewTime_ = heldAt.value_or(time);
    turn_ = 1 - turn_;
    clockTimes_[turn_] = time;
}

void Readouts::setTime(Hundredths time)
{
    LastReadoutTime_ = previewTime_ = time;
    clockTimes_.fill(time);
}

void Readouts::drawGround(std::vector<Blit>& frame) const
{
    const OverlayItem& overlay = run_.settings.PlayPrevOverlay;
    if (run_.settings.PlayPrevTF)
        preview_.drawGround(frame, {overlay.X, overlay.Y});
}

void Readouts::draw(std::vector<Blit>& frame, std::optional<Readout> highlighted)
{
    for (const ReadoutEntry& entry : ReadoutTable) {
        if (!(run_.settings.*entry.shown))
            continue;
        const OverlayItem& overlay = run_.settings.*entry.overlay;
        const bool moved = highlighted == entry.readout;
        const bool framed = moved && entry.readout == Readout::Preview && run_.output.framesMovedPreview;
        const QColor colour = ToQColor(moved && !framed ? Yellow : overlay.Colour);
        const QPoint at(overlay.X, overlay.Y);
        const int room = run_.settings.playFrame().width() - at.x();
        if (entry.readout == Readout::Preview) {
            preview_.draw(frame, at, previewTime_, colour, room);
            if (framed)
                preview_.drawFrame(frame, QRect(at, preview_.size()) & QRect({}, run_.settings.playFrame()),
                                   colour);
            continue;
        }
        Caption& caption = captions_[static_cast<size_t>(entry.readout)];
        frame.push_back({caption.show(textOf(entry.readout), colour, room), at});
        if (entry.readout == Readout::Clock && run_.settings.TwinClocks)
            frame.push_back({twin_.show(FormatScriptTime(clockTimes_[1]), colour, room),
                             at + QPoint(0, caption.size().height())});
    }
}

QSize Readouts::size(Readout readout) const
{
    if (readout == Readout::Preview)
        return preview_.size();
    const QFontMetrics metrics(ReadoutFont(readout, run_));
    return {metrics.horizontalAdvance(textOf(readout)),
            metrics.height() * (readout == Readout::Clock ? 2 : 1)};
}

QString Readouts::textOf(Readout readout) const
{
    switch (readout) {
    case Readout::Clock:
        return FormatScriptTime(clockTimes_[0]);
    case Readout::EventClock: {
        const int next = std::max(run_.CurrentEditItem, run_.cache.NextPlayItem());
        return next < run_.PlayItemCount() ? FormatScriptTime(run_.PlayItems[next].Start) : "-:--:--.--";
    }
    case Readout::Speed:
        return QString::number(run_.clock.ClockSpeed(), 'f', 4) + '%';
    case Readout::Offset:
        return QString::number(static_cast<double>(run_.clock.ClockShift()) / OneSecond, 'f', 2);
    case Readout::Preview:
        break;
    }
    Q_UNREACHABLE();
}

Caption Readouts::captionFor(Readout readout) const
{
    return {ReadoutFont(readout, run_), ReadoutGround(readout, run_), run_.settings.PlayResX};
}
