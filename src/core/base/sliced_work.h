#pragma once

#include <functional>

/// Says whether the slice of work being done has had its time.
using TimeUp = std::function<bool()>;

/// Work done a slice at a time, so that it can be watched, and dropped, between slices.
class SlicedWork {
public:
    virtual ~SlicedWork() = default;

    /// Works on until the work is done or `timeUp` says so; each call does some of it, however short its
    /// time. True once it is done.
    virtual bool advance(const TimeUp& timeUp) = 0;

    /// From 0 to 1.
    [[nodiscard]] virtual double done() const = 0;
};

/// For work done at once.
[[nodiscard]] inline bool Never()
{
    return false;
}
