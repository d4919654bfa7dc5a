#pragma once

#include <QImage>
#include <QRegion>

#include <optional>
#include <vector>

/// A picture of 32-bit pixels without transparency, filled with one colour.
[[nodiscard]] QImage FilledSurface(QSize size, const QColor& colour);

/// A rectangle of a surface, and where it is copied to.
struct Blit {
    QImage surface; ///< Of Format_RGB32.
    QPoint to;
    QRect source = surface.rect();
    std::optional<QRgb> key; ///< Pixels of this colour are left out.

    [[nodiscard]] QRect destination() const { return {to, source.size()}; }
};

/// Carries out as much of the blit as lies within `clip` and within both surfaces.
void Copy(const Blit& blit, QImage& target, const QRect& clip);

/// A frame that is made of blits on a background. Only what differs from the last frame is drawn again.
class FrameBuffer {
public:
    FrameBuffer(QSize size, const QColor& background);

    /// Later blits cover earlier ones. Returns the part of the frame that may have changed.
    QRegion compose(std::vector<Blit> blits);

    [[nodiscard]] const QImage& image() const { return image_; }

private:
    /// What is left of a blit once it is drawn: holding no surface, it leaves the surface free to be drawn on
    /// without being copied.
    struct Shown {
        qint64 surface = 0; ///< The cache key, which changes whenever the surface is drawn on.
        QPoint origin;      ///< Where the surface's first pixel falls.
        std::optional<QRgb> key;
        QRect destination;

        [[nodiscard]] bool sameSurfaceAs(const Shown& other) const
        {
            return surface == other.surface && origin == other.origin && key == other.key;
        }
        bool operator==(const Shown&) const = default;
    };

    [[nodiscard]] QRegion differences(const std::vector<Shown>& blits) const;
    void erase(const QRect& area);

    QImage image_;
    QRgb background_;
    std::vector<Shown> shown_;
};
