#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Stopping a process at each system call, as a debugger does, to kill it there or to make the call fail.

struct SystemCall {
    long number = 0;
    std::array<std::uint64_t, 6> arguments{};
};

/// What becomes of a call that is about to be made.
struct AtCall {
    enum { Go, Kill, Fail } what = Go;
    int error = 0; ///< What a call that is made to fail fails with.
};

/// Runs `body` in a child process that stops at the start of each of its system calls, where `decide` says
/// what becomes of the call. The child's exit code, or nothing when it was killed.
std::optional<int> RunTraced(const std::function<void()>& body,
                             const std::function<AtCall(const SystemCall&)>& decide);

/// Makes the first call `failed` of this thread that follows a call `after` fail with `error`, from a process
/// of its own that watches the thread until then, or until this is gone.
class FailAfter {
public:
    FailAfter(long after, long failed, int error);
    ~FailAfter();
    FailAfter(const FailAfter&) = delete;
    FailAfter& operator=(const FailAfter&) = delete;

    /// Ends the watch. Whether the call was made to fail.
    bool stop();

private:
    pid_t watcher_ = -1;
    volatile int* shared_ = nullptr; ///< [0]: whether to end the watch; [1]: whether the call failed.
};
