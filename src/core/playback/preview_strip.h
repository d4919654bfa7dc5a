#pragma once

#include "core/base/time_text.h"
#include "core/playback/caption.h"
#include "platform/surfaces.h"

#include <array>
#include <map>
#include <vector>

struct RunState;

/// The preview of edit-mode playback: the item that the timing keys act on, and below it a ruler of the next
/// five seconds, along which the coming items move to the left until they are due.
class PreviewStrip {
public:
    /// Centres the strip in the settings, where the output asks for that.
    PreviewStrip(RunState& run, const QFont& font, const QColor& ground);

    /// Adds the strip's ground, which the subtitles cover.
    void drawGround(std::vector<Blit>& frame, QPoint at) const;

    /// Adds the strip's text as it stands at this time, without its ground, so that it covers no more of a
    /// subtitle than its letters. No more of it than `room`, the width left in the frame, is shown.
    void draw(std::vector<Blit>& frame, QPoint at, Hundredths time, const QColor& colour, int room);

    /// Adds a line one pixel wide round the edge of `box`, which is as much of the strip as is on the frame.
    void drawFrame(std::vector<Blit>& frame, const QRect& box, const QColor& colour);

    [[nodiscard]] QSize size() const { return ground_.size(); }

private:
    void drawComing(std::vector<Blit>& frame, QPoint at, Hundredths time, const QColor& colour, int width);
    void addText(std::vector<Blit>& frame, Blit blit) const;

    const RunState& run_;
    bool scrolls_;
    QFont rulerFont_;
    int RulerWidth_;
    QImage ground_;
    Caption currentStart_; ///< Its mark and its start time.
    Caption current_;
    Caption ruler_;
    std::map<int, Caption> coming_;    ///< By item.
    std::array<QImage, 2> frameLines_; ///< Across and down, in the colour last asked for.
};
