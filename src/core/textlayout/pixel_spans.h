#pragma once

#include <QImage>

#include <span>
#include <vector>

/// Neighbouring pixels of one row. A shape is a list of these.
struct PixelSpan {
    int y = 0;
    int left = 0;
    int right = 0; ///< Included.
};

/// The pixels of the text, drawn from this point of its baseline, that lie within `bounds`.
[[nodiscard]] std::vector<PixelSpan> SpansOfText(const QString& text, const QFont& font, QPoint origin,
                                                 const QRect& bounds);

/// The shape that these points make.
[[nodiscard]] std::vector<PixelSpan> SpansOfPoints(std::vector<QPoint> points);

/// Paints the shape once at each of the offsets, at the cost of one fill for each pair of spans.
/// The image is Format_RGB32.
void Stamp(QImage& image, std::span<const PixelSpan> shape, std::span<const PixelSpan> offsets, QRgb colour);
