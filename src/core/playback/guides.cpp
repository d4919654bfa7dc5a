#include "core/playback/guides.h"

#include "core/base/text.h"
#include "core/playback/adjustment.h"
#include "core/playback/drag.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize StartMessageSize(220, 120);
constexpr int SafeBorder = 30;
constexpr int HelpPoints = 11;
constexpr int MinHelpPoints = 7;
constexpr int PositionLength = 9;
constexpr int DotLength = 3;

/// Stands for "nothing here" in the grid and the pointer, which are black and white.
constexpr QRgb Clear = qRgb(255, 0, 255);

QString StartMessage(Synch synch)
{
    const QString how =
        synch == Synch::Sound
            ? "Press any key to clear this message.\nPlayback will be triggered by audio input."
            : "Press any key to clear this message,\nthen press any key to begin subtitling.";
    return how + "\n\nPress ESC to stop subtitling\n\nIMPORTANT: If there is currently any\n"
                 "disk activity, wait until it stops\nbefore beginning playback.";
}

/// Black dots with white between them, which can be seen on any key colour.
Blit DottedLine(const QRect& line)
{
    QImage surface = FilledSurface(line.size(), Qt::white);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if ((x + y) / DotLength % 2 == 0)
                surface.setPixel(x, y, qRgb(0, 0, 0));
    return {surface, line.topLeft()};
}

QImage PointerImage()
{
    QImage image = FilledSurface({13, 24}, Clear);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{0, 0}, {12, 13}, {7, 14}, {11, 22}, {8, 23}, {4, 15}, {0, 18}}));
    return image;
}

/// Where the first line of the text ends: after the longest run of whole words that fits the width, or after
/// the first word where even that is too wide. The text holds a blank.
qsizetype LineEnd(const QString& text, const QFontMetrics& metrics, int width)
{
    qsizetype end = text.indexOf(u' ');
    for (qsizetype blank = text.indexOf(u' ', end + 1);
         blank > 0 && metrics.horizontalAdvance(text.first(blank)) <= width;
         blank = text.indexOf(u' ', blank + 1))
        end = blank;
    return end;
}

} // namespace

HelpLines FitHelp(const QString& text, int width)
{
    for (int points = HelpPoints; points > MinHelpPoints; --points) {
        QFont font = CaptionFont("Courier New", points, false);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return {font, {text}};
    }
    HelpLines help{CaptionFont("Courier New", MinHelpPoints, false), {}};
    const QFontMetrics metrics(help.font);
    QString rest = text;
    // A word wider than the frame stands on a line of its own, and is cut off.
    while (metrics.horizontalAdvance(rest) > width && rest.contains(u' ')) {
        const qsizetype end = LineEnd(rest, metrics, width);
        help.lines << rest.first(end);
        rest = TrimLeadingBlanks(QStringView(rest).sliced(end)).toString();
    }
    help.lines << rest;
    return help;
}

Guides::Guides(const Settings& settings) : settings_(settings), PointerSurface_(PointerImage())
{
    for (const MarginLine line : {MarginLine::Left, MarginLine::Vertical}) {
        const QSize size = LineRect(line, 0, settings.playFrame()).size();
        marginLines_.push_back(FilledSurface(size, Qt::white));
        marginLines_.push_back(DottedLine(QRect({}, size)).surface);
    }
}

void Guides::drawStartScreen(std::vector<Blit>& frame) const
{
    QImage message = FilledSurface(StartMessageSize, ToQColor(settings_.SubBackground));
    QPainter painter(&message);
    painter.setFont(CaptionFont("MS Sans Serif", 8, false));
    painter.setPen(Qt::white);
    painter.drawText(message.rect(), StartMessage(settings_.SynchMethod));
    painter.end();

    const QRect whole({}, settings_.playFrame());
    frame.push_back(
        {message, {(whole.width() - message.width()) / 2, (whole.height() - message.height()) / 2}});
    DrawDragBox(frame, whole);
    DrawDragBox(frame, whole.adjusted(SafeBorder, SafeBorder, -SafeBorder, -SafeBorder));
}

void Guides::DrawGrid(std::vector<Blit>& frame)
{
    if (grid_.isNull()) {
        grid_ = FilledSurface(settings_.playFrame(), Clear);
        const int interval = std::max(settings_.SnapGridInterval, 1);
        for (int y = interval - 1; y < grid_.height(); y += interval)
            for (int x = interval - 1; x < grid_.width(); x += interval)
                grid_.setPixel(x, y, qRgb(255, 255, 255));
    }
    frame.push_back({.surface = grid_, .key = Clear});
}

void Guides::drawMargins(std::vector<Blit>& frame, const Adjustment& adjustment) const
{
    const std::optional<MarginLines> lines = adjustment.lines();
    if (!lines)
        return;
    for (const MarginLine line : {MarginLine::Left, MarginLine::Right, MarginLine::Vertical}) {
        if (const std::optional<int> position = lines->position(line)) {
            const size_t surface = (line == MarginLine::Vertical ? 2 : 0) + (adjustment.moves(line) ? 1 : 0);
            frame.push_back(
                {marginLines_[surface], LineRect(line, *position, settings_.playFrame()).topLeft()});
        }
    }
}

void Guides::ShowHelp(std::vector<Blit>& frame, QPoint mouse, const QString& help) const
{
    const QString position = QString("%1,%2").arg(mouse.x() + 1).arg(mouse.y() + 1);
    const QString text = position.leftJustified(PositionLength, u' ', true) + ' ' + help;
    const HelpLines fitted = FitHelp(text, settings_.PlayResX);
    int top = 0;
    for (const QString& line : fitted.lines) {
        Caption caption(fitted.font, Qt::black, settings_.PlayResX);
        frame.push_back({caption.show(line, Qt::white), {0, top}});
        top += caption.size().height();
    }
}

void Guides::DrawDragBox(std::vector<Blit>& frame, const QRect& box) const
{
    const QRect seen = box & QRect({}, settings_.playFrame());
    for (const int y : {seen.top(), seen.bottom()})
        frame.push_back(DottedLine({seen.left(), y, seen.width(), 1}));
    for (const int x : {seen.left(), seen.right()})
        frame.push_back(DottedLine({x, seen.top(), 1, seen.height()}));
}

void Guides::drawPointer(std::vector<Blit>& frame, QPoint mouse) const
{
    frame.push_back({.surface = PointerSurface_, .to = mouse, .key = Clear});
}
