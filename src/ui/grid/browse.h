#pragma once

#include "core/document/event_row.h"

#include <optional>

class QWidget;

/// Asks for the file of an event of this type, or tells the user that the type has none.
[[nodiscard]] std::optional<QString> BrowseForEventFile(QWidget* parent, EventType type, QString& lastDir);
