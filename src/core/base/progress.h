#pragma once

#include <QString>

/// Hears how far lengthy work has come. This base class listens to nothing, for callers that do not care.
class Progress {
public:
    virtual ~Progress() = default;

    /// Starts a phase, such as "Saving...", of this many steps.
    virtual void begin(const QString& /*caption*/, qint64 /*steps*/) {}

    /// Cheap enough to call for every row.
    virtual void reached(qint64 /*step*/) {}
};
