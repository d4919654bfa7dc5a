#pragma once

#include "core/compiler/compile.h"
#include "core/compiler/placement.h"
#include "core/playback/output.h"
#include "core/playback/play_clock.h"
#include "core/playback/render_cache.h"
#include "core/playback/stage.h"

#include <optional>
#include <vector>

/// What the tick, the keys and the mouse of one run work on. The script itself is left alone until the end.
struct RunState {
    RunState(CompiledScript compiled, double speed, Settings& settings, const Clock& machineClock);
    Q_DISABLE_COPY_MOVE(RunState)

    [[nodiscard]] int PlayItemCount() const { return static_cast<int>(PlayItems.size()); }

    /// Clears the screen, and makes this the next item to be shown and timed.
    void continueFrom(int item);

    /// Lays the item out, places and renders it again, unless these are the margins it has.
    void setMargins(int item, Margins margins);

    /// Shows a movie's frame in its place, which is known only now that its size is.
    void showMovieFrame(int item, const QImage& frame);

    Settings& settings;
    const Output output;
    std::vector<PlayItem> PlayItems; ///< Keeps its size: the cache and the stage look into it.
    PlayClock clock;
    ItemRenderer renderer;
    RenderCache cache;
    Stage stage;

    int CurrentEditItem;           ///< For the timing keys; PlayItemCount() when none is left.
    std::optional<int> AdjustItem; ///< The item whose margins are shown while paused.
    QPoint mouse;                  ///< In pixels of the frame.
    bool PlaybackChanged = false;
    std::optional<Failure> failure; ///< Ends the run.
};
