#pragma once

#include "core/playback/margin_lines.h"

#include <QRect>

#include <optional>

struct RunState;

/// An item, or one of the chosen item's margin lines, being moved with the mouse. Its outline keeps the
/// distance from the pointer at which it was taken; nothing else changes before the drop.
class Drag {
public:
    /// Takes what lies under the pointer. An item goes before a line, and becomes the chosen one.
    [[nodiscard]] static std::optional<Drag> at(QPoint pointer, RunState& run);

    void moveTo(QPoint pointer);
    void drop() const;

    [[nodiscard]] QRect box() const { return box_; }

private:
    Drag(RunState& run, int item, std::optional<MarginLine> line, QPoint grab, QRect box);

    [[nodiscard]] QPoint itemPlace(QPoint wanted) const;
    [[nodiscard]] MarginLines lines() const;

    RunState* run_;
    int item_;
    std::optional<MarginLine> line_;
    QPoint grab_;
    QPoint origin_;
    QRect box_;
};

/// The pixels of a margin line at this column or row.
[[nodiscard]] QRect LineRect(MarginLine line, int position, QSize frame);
