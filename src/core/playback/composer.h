#pragma once

#include "core/playback/guides.h"

class Placing;
class Readouts;
struct RunState;

/// Puts the frames of a run together, for either output.
class Composer {
public:
    Composer(const RunState& run, Readouts& readouts, const Placing& placing);

    enum class Scene {
        StartScreen,
        Subtitles,
        Editing, ///< The subtitles, and the readouts too.
    };

    /// Returns the part of the frame that has changed.
    [[nodiscard]] QRegion compose(Scene scene);

    [[nodiscard]] const QImage& frame() const { return BackBuffer_.image(); }

private:
    void drawPaused(std::vector<Blit>& blits);

    const RunState& run_;
    Readouts& readouts_;
    const Placing& placing_;
    Guides guides_;
    FrameBuffer BackBuffer_;
};
