#pragma once

#include "core/document/script.h"
#include "platform/result.h"

/// A title's time in the script, and the time at which it really comes.
struct ReferencePoint {
    Hundredths inScript = 0;
    Hundredths actual = 0;
};

/// A straight line from script times to real ones. As constructed it changes no time.
class Ramp {
public:
    /// Fails unless the second point is later than the first in both of its times.
    [[nodiscard]] static Result<Ramp> through(ReferencePoint first, ReferencePoint second);

    /// Stops at zero.
    [[nodiscard]] qint64 map(Hundredths time) const;

private:
    double factor_ = 1;
    qint64 shift_ = 0;
};

/// Maps the times of every event, as one undo step, and sets the clock speed back to 100%.
/// Refuses when a time would be later than a script can hold.
[[nodiscard]] Result<void> AutoRampAndShift(Script& script, const Ramp& ramp);
