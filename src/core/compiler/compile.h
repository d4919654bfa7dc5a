#pragma once

#include "core/compiler/play_item.h"
#include "platform/result.h"

#include <optional>
#include <vector>

class AppFolders;
class Progress;
class Script;
struct Settings;

struct CompileOptions {
    std::optional<int> startRow; ///< Nothing plays from the start.
    bool hasPeakMeter = false;
};

struct CompiledScript {
    std::vector<PlayItem> PlayItems; ///< Never empty; in order of Start, then of row.
    int startItem = 0;
    Hundredths StartOffset = 0;    ///< The start row's time, divided by the script's clock speed.
    std::vector<Failure> warnings; ///< To be shown before playback goes on.
};

struct CompileFailure {
    Failure failure;
    std::optional<int> row; ///< The event at fault.
};

/// Turns the events into sorted, laid-out and placed items, for the play frame and the output of the
/// settings. Comments, builds and rows without a type or times are passed over.
[[nodiscard]] tl::expected<CompiledScript, CompileFailure>
CompileScript(const Script& script, const Settings& settings, const AppFolders& folders,
              const CompileOptions& options, Progress& progress);
