#include "core/playback/caption.h"

#include "platform/fonts.h"
#include "platform/surfaces.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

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
    if (text == text_ && colour == colour_)
        return image_;
    text_ = text;
    colour_ = colour;

    const QFontMetrics metrics(font_);
    const int width = std::max(std::min(metrics.horizontalAdvance(text), maxWidth_), 1);
    image_ = FilledSurface({width, metrics.height()}, ground_);
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(colour);
    painter.drawText(0, metrics.ascent(), text);
    return image_;
}

QFont CaptionFont(const QString& family, int points, bool bold, double scale)
{
    return MakeFont({family, qRound(std::clamp(points, 1, MaxPoints) * scale), bold}, Edges::Hard);
}
