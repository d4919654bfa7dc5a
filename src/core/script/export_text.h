#pragma once

#include "core/document/event_row.h"

#include <vector>

// What both exports do to an event and its text.

/// A Movie, a Sound or a Command.
[[nodiscard]] bool IsMovieEtc(const EventRow& event);

/// Each "\n", with the blanks around it, as one blank. "\N" stays.
[[nodiscard]] QString WithoutSoftBreaks(QStringView text);

/// Each override block, with the blanks around it, as one blank, or as nothing where it had no blank beside
/// it. From a "}" without its "{" on, all stays.
[[nodiscard]] QString WithoutOverrideBlocks(QStringView text);

/// Cut at each "\n" and "\N".
[[nodiscard]] std::vector<QStringView> SplitAtBreaks(QStringView text);

/// The name that an export of the script at this path is offered under.
[[nodiscard]] QString ProposedExportName(const QString& scriptPath);
