#pragma once

#include "core/playback/margin_lines.h"
#include "core/playback/readout_table.h"

#include <QPoint>

#include <optional>

class Readouts;
struct MarginMode;
struct RunState;

/// The keys of paused edit-mode playback. A letter starts a mode in which the arrow keys move an item's
/// margins or a readout.
class Adjustment {
public:
    Adjustment(RunState& run, const Readouts& readouts) : run_(run), readouts_(readouts) {}

    void keyDown(int key, bool ctrl);

    /// Whether the key switches something on or off: a mode, the grid or snapping. The others step.
    [[nodiscard]] static bool switches(int key);

    /// Ends whichever mode is on, and applies what was done in it.
    void end();

    [[nodiscard]] bool AdjustActive() const { return marginMode_ || readout_; }
    [[nodiscard]] std::optional<Readout> readout() const { return readout_; }
    [[nodiscard]] bool moves(MarginLine line) const;

    /// Of the chosen item, as far as the keys have moved them.
    [[nodiscard]] std::optional<MarginLines> lines() const;

    [[nodiscard]] QString HelpText() const;

private:
    void marginLetter(const MarginMode& mode);
    void readoutLetter(const ReadoutEntry& entry);
    void moveMargins(QPoint direction, bool ctrl);
    void moveReadout(QPoint direction, bool ctrl);
    void moveClock(int sign, bool ctrl);
    void resynchronise();

    RunState& run_;
    const Readouts& readouts_;
    const MarginMode* marginMode_ = nullptr;
    std::optional<MarginLines> lines_; ///< While a margin mode is on.
    std::optional<Readout> readout_;
    bool ClockMoved_ = false;
};
