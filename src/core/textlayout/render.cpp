#include "core/textlayout/render.h"

#include "core/textlayout/pixel_spans.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int Rings = 4; ///< The widest outline, and so the room left of and above the faces.

// The style editor offers up to 4 of each; these only bound the work for a file that holds absurd ones.
constexpr int MaxShadowDepth = 255;
constexpr int MaxShadowBreadth = 32;

/// The narrowest outline that covers each offset from the face.
constexpr std::array<std::string_view, 2 * Rings + 1> OutlineRings = {
    "   444   ", //
    " 4433344 ", //
    " 4322234 ", //
    "432111234", //
    "4321 1234", //
    "432111234", //
    " 4322234 ", //
    " 4433344 ", //
    "   444   ", //
};

int ShadowDepth(const StyleDef& style)
{
    return std::clamp(style.Shadow, -MaxShadowDepth, MaxShadowDepth);
}

/// The offsets from the face at which the text is repeated in the back colour: its outline and its shadow.
std::vector<PixelSpan> BorderOffsets(const StyleDef& style)
{
    std::vector<QPoint> offsets;
    for (int y = -Rings; y <= Rings; ++y)
        for (int x = -Rings; x <= Rings; ++x)
            if (const char ring = OutlineRings[y + Rings][x + Rings];
                ring != ' ' && ring - '0' <= style.Outline)
                offsets.emplace_back(x, y);

    const int outline = std::min(style.Outline, MaxShadowBreadth);
    for (int i = 0; i < ShadowDepth(style); ++i)
        for (int j = 1; j <= outline; ++j)
            offsets.insert(offsets.end(), {{i + j - 1, outline + i + 1},
                                           {outline + i + 1, i + j - 1},
                                           {i + j + 1, i + j},
                                           {i + j, i + j + 1}});
    return SpansOfPoints(std::move(offsets));
}

/// The empty picture before the text.
QPoint RunInOf(const SubtitleLayout& layout, QSize runIn)
{
    return {layout.Effect == EffectKind::Banner ? runIn.width() : 0,
            layout.Effect == EffectKind::ScrollUp ? runIn.height() : 0};
}

int IndentOf(const TextLine& line, const SubtitleLayout& layout)
{
    const HorizontalPlace place = HorizontalPlaceOf(layout.Style.Alignment);
    const int spare = layout.Width - line.Width;
    return place == HorizontalPlace::Left ? 0 : place == HorizontalPlace::Right ? spare : spare / 2;
}

/// Draws the lines of one subtitle into an image of a part of its picture.
class LinePainter {
public:
    LinePainter(const SubtitleLayout& layout, const RenderOptions& options, FontCache& fonts, QImage& image)
        : layout_(layout),
          colours_(options.colours),
          fonts_(fonts),
          image_(image),
          inSight_(image.rect())
    {
        if (options.FullRender && layout.Style.BorderStyle != OpaqueBox)
            border_ = BorderOffsets(layout.Style);
        for (const PixelSpan& offset : border_)
            inSight_ |= image.rect().adjusted(-offset.right, -offset.y, -offset.left, -offset.y);
    }

    /// All the borders first, so that none covers a face of the same line.
    void DrawSubtitleLine(const TextLine& line, QPoint topLeft)
    {
        constexpr std::array<PixelSpan, 1> InPlace{};
        const std::vector<Face> faces = facesOf(line, topLeft);
        for (const Face& face : faces)
            Stamp(image_, face.shape, border_, ToQColor(layout_.Style.BackColour).rgb());
        for (const Face& face : faces)
            Stamp(image_, face.shape, InPlace, ToQColor(face.colour).rgb());
    }

private:
    struct Face {
        std::vector<PixelSpan> shape;
        Colour colour;
    };

    [[nodiscard]] std::vector<Face> facesOf(const TextLine& line, QPoint topLeft) const
    {
        std::vector<Face> faces;
        QPoint pen = topLeft + QPoint(0, line.Ascent);
        for (const TextRun& run : line.Runs) {
            // Slanted letters and piled accents reach out of their cell.
            const int overhang = run.Height / 2 + 1;
            const QRect cell(pen.x(), pen.y() - run.Ascent, run.Width, run.Height);
            const QRect bounds = inSight_ & cell.adjusted(-overhang, -overhang, overhang, overhang);
            if (run.Width > 0 && !bounds.isEmpty()) {
                const RunStyle& style = layout_.RunStyles[run.style];
                faces.push_back({SpansOfText(layout_.textOf(run).toString(), fonts_.font(style.font)->font(),
                                             pen, bounds),
                                 faceColour(style)});
            }
            pen.rx() += run.Width;
            if (pen.x() - topLeft.x() >= MaxTextExtent)
                break;
        }
        return faces;
    }

    [[nodiscard]] Colour faceColour(const RunStyle& style) const
    {
        if (!style.StyleColour || colours_ == ColourMode::Primary)
            return style.PrimaryColour;
        return colours_ == ColourMode::Secondary ? layout_.Style.SecondaryColour
                                                 : layout_.Style.TertiaryColour;
    }

    const SubtitleLayout& layout_;
    ColourMode colours_;
    FontCache& fonts_;
    QImage& image_;
    std::vector<PixelSpan> border_;
    QRect inSight_; ///< Where a face, or its border, would show in the image.
};

} // namespace

QSize SubtitlePictureSize(const SubtitleLayout& layout, QSize runIn)
{
    const QPoint ends = 2 * RunInOf(layout, runIn);
    const int shadow = ShadowDepth(layout.Style);
    return QSize(layout.Width + 3 * Rings + shadow + ends.x(), layout.Height + 2 * Rings + shadow + ends.y())
        .expandedTo({1, 1});
}

int SubtitleLeft(const SubtitleLayout& layout, int frameWidth)
{
    const int left = std::clamp(layout.Style.MarginL, -MaxTextExtent, MaxTextExtent);
    const int right = std::clamp(layout.Style.MarginR, -MaxTextExtent, MaxTextExtent);
    switch (layout.Style.Alignment & 3) {
    case 3:
        return frameWidth - right - layout.Width - 3 * Rings;
    case 2:
        // The shift halves downwards, also for a text that is wider than its room.
        return ((frameWidth - left - right - layout.Width - 2 * Rings) >> 1) + left - 2;
    default:
        return left - 1;
    }
}

std::vector<QRect> LineRects(const SubtitleLayout& layout, QSize runIn)
{
    const QPoint corner = RunInOf(layout, runIn) + QPoint(Rings, Rings);
    std::vector<QRect> rects;
    int top = 0;
    for (const TextLine& line : layout.Lines) {
        rects.emplace_back(corner + QPoint(IndentOf(line, layout), top), QSize(line.Width, line.Height));
        top = std::min(top + line.Height, MaxTextExtent);
    }
    return rects;
}

QImage RenderSubtitle(const SubtitleLayout& layout, const RenderOptions& options, const QRect& area,
                      FontCache& fonts)
{
    const QRect shown = area & QRect({}, SubtitlePictureSize(layout, options.runIn));
    QImage image(shown.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(
        ToQColor(layout.Style.BorderStyle == OpaqueBox ? layout.Style.BackColour : options.background));

    LinePainter painter(layout, options, fonts, image);
    const std::vector<QRect> rects = LineRects(layout, options.runIn);
    for (size_t i = 0; i < rects.size(); ++i)
        painter.DrawSubtitleLine(layout.Lines[i], rects[i].topLeft() - shown.topLeft());
    return image;
}
