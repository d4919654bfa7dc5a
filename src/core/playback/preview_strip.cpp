#include "core/playback/preview_strip.h"

#include "core/document/script_time.h"
#include "core/playback/run_state.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr QLatin1StringView Ruler("0........1........2........3........4........5 ");
constexpr int RulerSpan = 45; ///< Characters from the first mark to the last.
constexpr Hundredths TimeAhead = 5 * OneSecond;

/// More could not be read, and would cost the tick its time.
constexpr size_t MaxComing = 24;
constexpr qsizetype MaxCharacters = 200;

QString PreviewText(const PlayItem& item)
{
    return LeftCharacters(item.Kind == EventType::Dialogue ? item.Layout.oneLine() : item.Text,
                          MaxCharacters);
}

} // namespace

PreviewStrip::PreviewStrip(RunState& run, const QFont& font, const QColor& ground)
    : run_(run),
      scrolls_(run.settings.ScrollSize > 0),
      rulerFont_(CaptionFont("Courier New", run.settings.ScrollSize, true, run.output.readoutScale)),
      RulerWidth_(QFontMetrics(rulerFont_).horizontalAdvance(Ruler)),
      ground_(FilledSurface(
          {scrolls_ ? std::min(RulerWidth_, run.settings.PlayResX) : run.settings.PlayResX,
           QFontMetrics(font).height() + (scrolls_ ? 3 * QFontMetrics(rulerFont_).height() : 0)},
          ground)),
      currentStart_(font, ground, ground_.width()),
      current_(font, ground, ground_.width()),
      ruler_(rulerFont_, ground, ground_.width())
{
    if (scrolls_ && run.output.centresPreview)
        run.settings.PlayPrevOverlay.X = (run.settings.PlayResX - ground_.width()) / 2;
}

void PreviewStrip::drawGround(std::vector<Blit>& frame, QPoint at) const
{
    frame.push_back({ground_, at});
}

void PreviewStrip::draw(std::vector<Blit>& frame, QPoint at, Hundredths time, const QColor& colour, int room)
{
    const int width = std::min(ground_.width(), room);
    QString start;
    QString line;
    if (run_.CurrentEditItem < run_.PlayItemCount()) {
        const PlayItem& item = run_.PlayItems[run_.CurrentEditItem];
        start = (item.Mark ? "*" : "") + FormatScriptTime(item.Start) + ' ';
        line = PreviewText(item);
    }
    // The start changes at each tick while a line is being timed, and the line is not laid out again for it.
    const QImage& shownStart = currentStart_.show(start, colour, width);
    addText(frame, {shownStart, at});
    addText(frame,
            {current_.show(line, colour, width - shownStart.width()), at + QPoint(shownStart.width(), 0)});
    if (!scrolls_)
        return;

    at.ry() += current_.size().height();
    addText(frame, {ruler_.show(Ruler, colour, width), at});
    drawComing(frame, at + QPoint(0, ruler_.size().height()), time, colour, width);
}

void PreviewStrip::drawComing(std::vector<Blit>& frame, QPoint at, Hundredths time, const QColor& colour,
                              int width)
{
    std::map<int, Caption> shown;
    const int first = std::max(run_.CurrentEditItem, run_.cache.NextPlayItem());
    for (int index = first; index < run_.PlayItemCount() && shown.size() < MaxComing; ++index) {
        const PlayItem& item = run_.PlayItems[index];
        const qint64 wait = std::max<qint64>(qint64{item.Start} - time, 0);
        if (wait > TimeAhead)
            break;
        if (auto kept = coming_.extract(index))
            shown.insert(std::move(kept));
        Caption& caption =
            shown.try_emplace(index, rulerFont_, ground_.pixelColor(0, 0), ground_.width()).first->second;

        // Neighbours take turns between two rows, so that one does not hide the other.
        const int x = static_cast<int>(wait * RulerWidth_ * RulerSpan / Ruler.size() / TimeAhead);
        const int y = index % 2 * ruler_.size().height();
        addText(frame, {caption.show('|' + PreviewText(item), colour, width - x), at + QPoint(x, y)});
    }
    coming_ = std::move(shown);
}

void PreviewStrip::drawFrame(std::vector<Blit>& frame, const QRect& box, const QColor& colour)
{
    if (box.isEmpty())
        return;
    if (frameLines_[0].width() != box.width() || frameLines_[1].height() != box.height() ||
        frameLines_[0].pixelColor(0, 0) != colour)
        frameLines_ = {FilledSurface({box.width(), 1}, colour), FilledSurface({1, box.height()}, colour)};
    for (const QPoint corner : {box.topLeft(), box.bottomLeft()})
        frame.push_back({frameLines_[0], corner});
    for (const QPoint corner : {box.topLeft(), box.topRight()})
        frame.push_back({frameLines_[1], corner});
}

void PreviewStrip::addText(std::vector<Blit>& frame, Blit blit) const
{
    blit.key = ground_.pixel(0, 0);
    frame.push_back(std::move(blit));
}
