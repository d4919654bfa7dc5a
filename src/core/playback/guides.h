#pragma once

#include "core/playback/caption.h"
#include "platform/surfaces.h"

#include <vector>

class Adjustment;
struct Settings;

/// The help line as it is drawn across a frame: on one line at the largest size at which it fits, or else at
/// the smallest size, broken at blanks into lines that fit.
struct HelpLines {
    QFont font;
    QStringList lines;
};

[[nodiscard]] HelpLines FitHelp(const QString& text, int width);

/// What is drawn for the operator alone: the start screen, and the aids of the paused screen.
/// Each adds its part to the frame.
class Guides {
public:
    explicit Guides(const Settings& settings);

    /// The start message, the frame's edge and a box well inside it, to line the picture up by.
    void drawStartScreen(std::vector<Blit>& frame) const;

    void DrawGrid(std::vector<Blit>& frame);

    /// The chosen item's margin lines; those that the keys move are dotted.
    void drawMargins(std::vector<Blit>& frame, const Adjustment& adjustment) const;

    /// The pointer's position, counted from 1, and the help line, at the top of the frame.
    void ShowHelp(std::vector<Blit>& frame, QPoint mouse, const QString& help) const;

    void DrawDragBox(std::vector<Blit>& frame, const QRect& box) const;
    void drawPointer(std::vector<Blit>& frame, QPoint mouse) const;

private:
    const Settings& settings_;
    QImage PointerSurface_;
    QImage grid_; ///< Made when it is first shown.

    /// Solid and dotted, down the frame and then across it. A line looks the same wherever it lies, so a line
    /// that stays where it was is not drawn again.
    std::vector<QImage> marginLines_;
};
