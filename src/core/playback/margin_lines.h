#pragma once

#include "core/compiler/placement.h"

#include <QSize>

#include <optional>

struct Settings;

enum class MarginLine { Left, Right, Vertical };

/// The multiple of the grid's interval that is nearest, a tie going down, and then within the limits; where
/// they cross, `lower` wins.
[[nodiscard]] int SnapGrid(int value, int upper, int lower, const Settings& settings);

/// The lines that show an item's margins, each on the last pixel outside them. Moving a line and moving it
/// back gives the margin it had.
class MarginLines {
public:
    MarginLines(const PlayItem& item, QSize frame);

    /// The column or the row. A middle title has no line for its vertical margin.
    [[nodiscard]] std::optional<int> position(MarginLine line) const;
    void moveTo(MarginLine line, int position);

    /// An arrow key: one pixel towards `sign`, ten when `big`, or to the next line of the grid when snapping.
    void step(MarginLine line, int sign, bool big, const Settings& settings);

    /// Where a line that is dragged to `wanted` comes to lie.
    [[nodiscard]] int dragged(MarginLine line, int wanted, const Settings& settings) const;

    /// The item's own, but for the lines that were moved.
    [[nodiscard]] Margins margins() const;

private:
    struct Limits {
        int lower;
        int upper;
    };

    [[nodiscard]] int at(MarginLine line) const;
    [[nodiscard]] Limits stepLimits(MarginLine line, bool big) const;
    [[nodiscard]] int snapped(MarginLine line, int sign, const Settings& settings) const;

    QSize frame_;
    VerticalPlace place_;
    Margins own_;
    Margins start_; ///< Where the item is, which for a stacked line or a centred picture is not its own.
    Margins shown_;
};
