#pragma once

#include "core/document/scope.h"
#include "core/settings/settings.h"

#include <optional>

class QWidget;

// Each explains its tool and asks which rows it is for. Nothing when the user cancels.

[[nodiscard]] std::optional<Scope> AskMakeContinuous(QWidget* parent, const Settings& settings,
                                                     Scope offered);
[[nodiscard]] std::optional<Scope> AskRemoveOverlaps(QWidget* parent, const Settings& settings,
                                                     Scope offered);

/// As few digits as will do: ".5", "1", "1.25".
[[nodiscard]] QString FormatSeconds(Hundredths time);
