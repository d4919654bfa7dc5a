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

MeasuredText::MeasuredText(QString text, const QFontMetrics& metrics)
    : text_(std::move(text)),
      metrics_(metrics)
{
}

qsizetype MeasuredText::fittingLength(int width)
{
    if (widthTo(text_.size()) <= width)
        return text_.size();
    // A character may be more than one code unit, such as a letter and its accent.
    if (ends_.empty()) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text_);
        for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary())
            ends_.push_back(end);
    }
    const auto beyond =
        std::ranges::partition_point(ends_, [&](qsizetype end) { return widthTo(end) <= width; });
    return beyond == ends_.begin() ? 0 : *(beyond - 1);
}

int MeasuredText::widthTo(qsizetype length)
{
    const auto [kept, isNew] = widths_.try_emplace(length);
    if (isNew)
        kept->second = metrics_.horizontalAdvance(text_.left(length));
    return kept->second;
}

Caption::Caption(const QFont& font, const QColor& ground, int maxWidth)
    : font_(font),
      metrics_(font),
      ground_(ground),
      maxWidth_(maxWidth),
      asked_({}, metrics_)
{
}

const QImage& Caption::show(const QString& text, const QColor& colour)
{
    return show(text, colour, maxWidth_);
}

const QImage& Caption::show(const QString& text, const QColor& colour, int width)
{
    if (text != asked_.text())
        asked_ = MeasuredText(text, metrics_);
    const qsizetype length = asked_.fittingLength(std::min(width, maxWidth_));
    const QStringView shown = QStringView(text).left(length);
    if (shown == text_ && colour == colour_ && !image_.isNull())
        return image_;
    text_ = shown.toString();
    colour_ = colour;

    image_ = FilledSurface({std::max(asked_.widthTo(length), 1), metrics_.height()}, ground_);
    QPainter painter(&image_);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(font_);
    painter.setPen(colour);
    painter.drawText(0, metrics_.ascent(), text_);
    return image_;
}

QString FittingText(const QString& text, const QFontMetrics& metrics, int width)
{
    return text.left(MeasuredText(text, metrics).fittingLength(width));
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
