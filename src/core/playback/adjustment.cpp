#include "core/playback/adjustment.h"

#include "core/playback/readouts.h"
#include "core/playback/run_state.h"
#include "platform/keys.h"

#include <algorithm>

struct MarginMode {
    char key;
    std::optional<MarginLine> line; ///< Nothing for all three.
    const char* help;
};

namespace {

constexpr std::array<MarginMode, 4> MarginModes = {{
    {'L', MarginLine::Left, "Left/Right cursor keys. Ctrl key for bigger movement. Press L when done"},
    {'R', MarginLine::Right, "Left/Right cursor keys. Ctrl key for bigger movement. Press R when done"},
    {'B', MarginLine::Vertical, "Up/Down cursor keys. Use Ctrl key for bigger movement. Press B when done"},
    {'A', std::nullopt, "Cursor keys. Use Ctrl key for bigger movement. Press A when done"},
}};

QPoint DirectionOf(int key)
{
    return {(key == Vk::Right) - (key == Vk::Left), (key == Vk::Down) - (key == Vk::Up)};
}

QString PauseHelpText(const Settings& settings)
{
    QString text = "L,R,B,A=Mrgns ";
    for (const ReadoutEntry& entry : ReadoutTable)
        if (settings.*entry.shown)
            text += entry.offer;
    return text + "G=Grid N=sNap P=unPause";
}

/// On the lines that the mode's arrow keys move, so that the position shown is theirs from the first.
QPoint PointerAtStart(const MarginMode& mode, const MarginLines& lines, QSize frame)
{
    const MarginLine across = mode.line == MarginLine::Right ? MarginLine::Right : MarginLine::Left;
    const bool movesAcross = mode.line != MarginLine::Vertical;
    const bool movesDown = mode.line.value_or(MarginLine::Vertical) == MarginLine::Vertical;
    return {movesAcross ? lines.position(across).value_or(frame.width() / 2) : frame.width() / 2,
            movesDown ? lines.position(MarginLine::Vertical).value_or(frame.height() / 2)
                      : frame.height() / 2};
}

} // namespace

void Adjustment::keyDown(int key, bool ctrl)
{
    Settings& settings = run_.settings;
    if (const auto mode = std::ranges::find(MarginModes, key, &MarginMode::key); mode != MarginModes.end())
        return marginLetter(*mode);
    if (const auto entry = std::ranges::find(ReadoutTable, key, &ReadoutEntry::key);
        entry != ReadoutTable.end())
        return readoutLetter(*entry);

    if (!AdjustActive()) {
        if (key == 'G')
            settings.ShowSnapGrid = !settings.ShowSnapGrid;
        else if (key == 'N')
            settings.SnapToGrid = !settings.SnapToGrid;
    } else if (marginMode_) {
        moveMargins(DirectionOf(key), ctrl);
    } else if (key == Vk::Add || key == Vk::Equals) {
        moveClock(1, ctrl);
    } else if (key == Vk::Subtract || key == Vk::Minus) {
        moveClock(-1, ctrl);
    } else {
        moveReadout(DirectionOf(key), ctrl);
    }
}

bool Adjustment::switches(int key)
{
    return std::ranges::find(MarginModes, key, &MarginMode::key) != MarginModes.end() ||
           std::ranges::find(ReadoutTable, key, &ReadoutEntry::key) != ReadoutTable.end() || key == 'G' ||
           key == 'N';
}

void Adjustment::end()
{
    if (lines_ && run_.AdjustItem)
        run_.setMargins(*run_.AdjustItem, lines_->margins());
    if (std::exchange(ClockMoved_, false))
        resynchronise();
    marginMode_ = nullptr;
    lines_.reset();
    readout_.reset();
}

bool Adjustment::moves(MarginLine line) const
{
    return marginMode_ && marginMode_->line.value_or(line) == line;
}

std::optional<MarginLines> Adjustment::lines() const
{
    if (lines_ || !run_.AdjustItem)
        return lines_;
    return MarginLines(run_.PlayItems[*run_.AdjustItem], run_.settings.playFrame());
}

QString Adjustment::HelpText() const
{
    if (marginMode_)
        return marginMode_->help;
    return readout_ ? EntryOf(*readout_).help : PauseHelpText(run_.settings);
}

void Adjustment::marginLetter(const MarginMode& mode)
{
    if (AdjustActive()) {
        if (marginMode_)
            run_.PlaybackChanged = true;
        return end();
    }
    const std::optional<MarginLines> chosen = lines();
    if (!chosen || (mode.line && !chosen->position(*mode.line)))
        return;
    marginMode_ = &mode;
    lines_ = chosen;
    run_.mouse = PointerAtStart(mode, *chosen, run_.settings.playFrame());
}

void Adjustment::readoutLetter(const ReadoutEntry& entry)
{
    if (readout_ == entry.readout)
        end();
    else if (!AdjustActive() && run_.settings.*entry.shown)
        readout_ = entry.readout;
}

void Adjustment::moveMargins(QPoint direction, bool ctrl)
{
    const auto step = [&](MarginLine line, int sign) {
        if (moves(line))
            lines_->step(line, sign, ctrl, run_.settings);
    };
    if (const int sign = direction.x(); sign != 0 && marginMode_->line != MarginLine::Vertical) {
        // The line in front goes first, to make room for the other.
        step(sign < 0 ? MarginLine::Left : MarginLine::Right, sign);
        step(sign < 0 ? MarginLine::Right : MarginLine::Left, sign);
        run_.mouse.setX(lines_->position(marginMode_->line.value_or(MarginLine::Left)).value_or(0));
    } else if (direction.y() != 0 && moves(MarginLine::Vertical)) {
        step(MarginLine::Vertical, direction.y());
        run_.mouse.setY(lines_->position(MarginLine::Vertical).value_or(run_.mouse.y()));
    }
}

void Adjustment::moveReadout(QPoint direction, bool ctrl)
{
    const int step = ctrl ? 10 : 1;
    const int bound = ctrl ? 15 : 5;
    const auto hasRoom = [bound](int sign, qint64 start, int length, int frame) {
        return sign < 0 ? start > bound : start + length < frame - bound;
    };

    OverlayItem& overlay = run_.settings.*EntryOf(*readout_).overlay;
    const QSize size = readouts_.size(*readout_);
    const QSize frame = run_.settings.playFrame();
    if (readout_ != Readout::Preview && hasRoom(direction.x(), overlay.X, size.width(), frame.width()))
        overlay.X += direction.x() * step;
    if (hasRoom(direction.y(), overlay.Y, size.height(), frame.height()))
        overlay.Y += direction.y() * step;
}

void Adjustment::moveClock(int sign, bool ctrl)
{
    const Hundredths step = ctrl ? OneSecond : OneSecond / 10;
    if (readout_ != Readout::Clock || (sign < 0 && run_.clock.PlayTime() < step / 10))
        return;
    run_.clock.move(sign * step);
    ClockMoved_ = true;
}

void Adjustment::resynchronise()
{
    const Hundredths time = run_.clock.PlayTime();
    const auto next =
        std::ranges::find_if(run_.PlayItems, [time](const PlayItem& item) { return item.Start >= time; });
    run_.continueFrom(static_cast<int>(next - run_.PlayItems.begin()));
}
