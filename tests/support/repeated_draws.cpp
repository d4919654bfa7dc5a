#include "support/repeated_draws.h"

#include <QPainter>

namespace {

std::vector<QPoint> BorderOffsets(const StyleDef& style)
{
    // How far each of the four outlines reaches sideways, from the face's row outwards.
    const std::vector<int> reaches[] = {{1, 1}, {2, 2, 1}, {3, 3, 2, 1}, {4, 4, 3, 3, 1}};
    std::vector<QPoint> offsets;
    if (style.Outline < 1)
        return offsets;
    const int rings = std::min(style.Outline, 4);
    for (int y = -rings; y <= rings; ++y)
        for (int reach = reaches[rings - 1][std::abs(y)], x = -reach; x <= reach; ++x)
            if (x != 0 || y != 0)
                offsets.emplace_back(x, y);
    for (int i = 0; i < style.Shadow; ++i)
        for (int j = 1; j <= style.Outline; ++j)
            for (const QPoint offset : {QPoint(j - 1, style.Outline + 1), QPoint(j + 1, j)}) {
                offsets.push_back(offset + QPoint(i, i));
                offsets.push_back(offset.transposed() + QPoint(i, i));
            }
    return offsets;
}

} // namespace

QImage RenderByRepeatedDraws(const SubtitleLayout& layout, Colour background, FontCache& fonts)
{
    QImage image(SubtitlePictureSize(layout), QImage::Format_RGB32);
    image.fill(ToQColor(background));
    QPainter painter(&image);
    const auto draw = [&](const TextLine& line, QPoint pen, std::span<const QPoint> offsets, bool faces) {
        for (const TextRun& run : line.Runs) {
            const RunStyle& style = layout.RunStyles[run.style];
            const QString text = layout.textOf(run).toString();
            painter.setFont(fonts.font(style.font)->font());
            painter.setPen(ToQColor(faces ? style.PrimaryColour : layout.Style.BackColour));
            for (const QPoint offset : offsets)
                painter.drawText(pen + offset + QPoint(0, line.Ascent), text);
            pen.rx() += run.Width;
        }
    };
    const std::vector<QRect> rects = LineRects(layout);
    for (size_t i = 0; i < rects.size(); ++i) {
        draw(layout.Lines[i], rects[i].topLeft(), BorderOffsets(layout.Style), false);
        draw(layout.Lines[i], rects[i].topLeft(), std::array{QPoint()}, true);
    }
    return image;
}
