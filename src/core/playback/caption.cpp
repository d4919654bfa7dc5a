#include "core/playback/caption.h"

#include "platform/fonts.h"
#include "platform/surfaces.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

/// The settings allow any size, and a readout is drawn many times a second.
constexpr int MaxPoints = 200;

} // namespace

Caption::Caption(const QFont& font, const QColor& ground, int maxWidth)
    : font_(font),
      ground_(ground),
      maxWidth_(maxWidth)
{
}

const QImage& Caption::show(const QString& text, const QColor& colour)
{
    return show(text, colour, maxWidth_);
}

const QImage& Caption::show(const QString& text, const QColor& colour, int width)
{
    const QFontMetrics metrics(font_);
    const QString shown = FittingText(text, metrics, std::min(width, maxWidth_));
    if (shown == text_ && colour == colour_ && !image_.isNull())
        return image_;
    text_ = shown;
    colour_ = colour;

    image_ = FilledSurface({std::max(metrics.horizontalAdvance(shown), 1), metrics.height()}, ground_);
    QPainter painter(&image_);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(font_);
    painter.setPen(colour);
    painter.drawText(0, metrics.ascent(), shown);
    return image_;
}

QString FittingText(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // A character may be more than one code unit, such as a letter and its accent.
    std::vector<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary())
        ends.push_back(end);
    const auto beyond = std::ranges::partition_point(
        ends, [&](qsizetype end) { return metrics.horizontalAdvance(text.left(end)) <= width; });
    return beyond == ends.begin() ? QString() : text.left(*(beyond - 1));
}

QString LeftCharacters(const QString& text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(units);
    return text.left(characters.isAtBoundary() ? units : characters.toPreviousBoundary());
}

QFont CaptionFont(const QString& family, int points, bool bold, double scale)
{
    return MakeFont({family, qRound(std::clamp(points, 1, MaxPoints) * scale), bold}, Edges::Hard);
}
