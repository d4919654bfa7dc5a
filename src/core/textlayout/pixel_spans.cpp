#include "core/textlayout/pixel_spans.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

QImage MaskOfText(const QString& text, const QFont& font, QPoint origin, QSize size)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(font);
    painter.drawText(origin, text);
    return mask;
}

} // namespace

std::vector<PixelSpan> SpansOfText(const QString& text, const QFont& font, QPoint origin, const QRect& bounds)
{
    // Colour and bitmap fonts blend their edges whatever they are asked.
    constexpr uchar HalfCovered = 128;

    const QImage mask = MaskOfText(text, font, origin - bounds.topLeft(), bounds.size());
    const int width = mask.width();
    std::vector<PixelSpan> spans;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] < HalfCovered)
                continue;
            const int left = x;
            while (x + 1 < width && row[x + 1] >= HalfCovered)
                ++x;
            spans.push_back({bounds.top() + y, bounds.left() + left, bounds.left() + x});
        }
    }
    return spans;
}

std::vector<PixelSpan> SpansOfPoints(std::vector<QPoint> points)
{
    std::ranges::sort(points, {}, [](QPoint point) { return std::pair(point.y(), point.x()); });
    std::vector<PixelSpan> spans;
    for (const QPoint point : points) {
        if (!spans.empty() && spans.back().y == point.y() && point.x() <= spans.back().right + 1)
            spans.back().right = point.x();
        else
            spans.push_back({point.y(), point.x(), point.x()});
    }
    return spans;
}

void Stamp(QImage& image, std::span<const PixelSpan> shape, std::span<const PixelSpan> offsets, QRgb colour)
{
    const int width = image.width();
    const int height = image.height();
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    for (const PixelSpan& offset : offsets)
        for (const PixelSpan& span : shape) {
            const int y = span.y + offset.y;
            const int left = std::max(span.left + offset.left, 0);
            const int end = std::min(span.right + offset.right + 1, width);
            if (y >= 0 && y < height && left < end)
                std::fill_n(pixels + qsizetype{y} * width + left, end - left, colour);
        }
}
