#pragma once

#include "core/playback/adjustment.h"
#include "core/playback/drag.h"

#include <optional>

/// How subtitles and readouts are placed during a run: by the keys' modes or by the mouse, one at a time.
class Placing {
public:
    Placing(RunState& run, const Readouts& readouts) : run_(run), adjustment_(run, readouts) {}

    /// The edit screen of a paused run opens on the latest item, with the pointer in the middle.
    void open();
    void close();
    [[nodiscard]] bool isOpen() const { return open_; }

    /// A mode is on, or something is being dragged.
    [[nodiscard]] bool busy() const { return drag_ || adjustment_.AdjustActive(); }

    /// Ends a mode, or gives up a drag.
    void escape();

    void keyDown(int key, bool ctrl);
    void mouseDown(QPoint pointer);
    void mouseMove(QPoint pointer);
    void mouseUp();

    [[nodiscard]] const Adjustment& adjustment() const { return adjustment_; }
    [[nodiscard]] const std::optional<Drag>& drag() const { return drag_; }
    [[nodiscard]] QString HelpText() const;

private:
    RunState& run_;
    Adjustment adjustment_;
    std::optional<Drag> drag_;
    bool open_ = false;
};
