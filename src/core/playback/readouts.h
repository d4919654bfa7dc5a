#pragma once

#include "core/playback/preview_strip.h"
#include "core/playback/readout_table.h"

#include <array>
#include <optional>

/// The clocks, the preview, the speed and the offset of edit-mode playback.
class Readouts {
public:
    explicit Readouts(RunState& run);

    /// Once a tick. Every three hundredths the twin clocks take turns, so each stands long enough to be read
    /// from a tape. The preview is held at `heldAt`, if given.
    void UpdateClocks(Hundredths time, std::optional<Hundredths> heldAt);

    /// Shows this time on everything at once.
    void setTime(Hundredths time);

    /// Adds what lies under the subtitles: the ground of the preview strip, when it is switched on.
    void drawGround(std::vector<Blit>& frame) const;

    /// Adds those that are switched on, the one being moved marked as its output marks it. A text that
    /// reaches past the frame's right edge ends at its last whole letter inside it.
    void draw(std::vector<Blit>& frame, std::optional<Readout> highlighted);

    /// Of its whole text as it stands, though the frame may cut it short. The clock's has room for its twin.
    [[nodiscard]] QSize size(Readout readout) const;

private:
    [[nodiscard]] QString textOf(Readout readout) const;
    [[nodiscard]] Caption captionFor(Readout readout) const;

    const RunState& run_;
    std::array<Caption, 4> captions_; ///< By Readout.
    Caption twin_;
    PreviewStrip preview_;

    Hundredths LastReadoutTime_ = 0;
    Hundredths previewTime_ = 0;
    std::array<Hundredths, 2> clockTimes_{};
    size_t turn_ = 0;
};
