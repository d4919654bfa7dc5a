#include "support/system_calls.h"

#include <csignal>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int SystemCallStop = SIGTRAP | 0x80;

/// Nothing where the thread is not stopped at the start of a call.
std::optional<SystemCall> Entered(pid_t thread)
{
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof info, &info) <= 0 ||
        info.op != PTRACE_SYSCALL_INFO_ENTRY)
        return std::nullopt;
    SystemCall call{static_cast<long>(info.entry.nr), {}};
    for (std::size_t at = 0; at < call.arguments.size(); ++at)
        call.arguments[at] = info.entry.args[at];
    return call;
}

/// At the start of a call, makes it no call at all.
void Skip(pid_t thread)
{
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
    registers.orig_rax = static_cast<unsigned long long>(-1);
    ptrace(PTRACE_SETREGS, thread, nullptr, &registers);
}

/// At the end of a call, gives it the error.
void Fail(pid_t thread, int error)
{
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
    registers.rax = static_cast<unsigned long long>(-error);
    ptrace(PTRACE_SETREGS, thread, nullptr, &registers);
}

/// The signal that stopped the thread, to be passed on to it; none for a stop that the tracing made.
int SignalOf(int status)
{
    const int signal = WSTOPSIG(status);
    return signal == SystemCallStop || (status >> 16) == PTRACE_EVENT_STOP ? 0 : signal;
}

} // namespace

std::optional<int> RunTraced(const std::function<void()>& body,
                             const std::function<AtCall(const SystemCall&)>& decide)
{
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        body();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child ||
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return std::nullopt;
    int failing = 0;
    for (int signal = 0;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        if (waitpid(child, &status, 0) != child || WIFSIGNALED(status))
            return std::nullopt;
        if (WIFEXITED(status))
            return WEXITSTATUS(status);
        signal = SignalOf(status);
        if (WSTOPSIG(status) != SystemCallStop)
            continue;
        const auto call = Entered(child);
        if (!call) {
            if (failing != 0)
                Fail(child, std::exchange(failing, 0));
            continue;
        }
        const AtCall at = decide(*call);
        if (at.what == AtCall::Kill) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return std::nullopt;
        }
        if (at.what == AtCall::Fail) {
            Skip(child);
            failing = at.error;
        }
    }
}

FailAfter::FailAfter(long after, long failed, int error)
{
    shared_ = static_cast<volatile int*>(
        mmap(nullptr, 2 * sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    shared_[0] = 0;
    shared_[1] = 0;
    const pid_t thread = gettid();
    int ready[2];
    if (pipe(ready) != 0)
        return;
    watcher_ = fork();
    if (watcher_ == 0) {
        close(ready[0]);
        int status = 0;
        const bool seized = ptrace(PTRACE_SEIZE, thread, nullptr, PTRACE_O_TRACESYSGOOD) == 0 &&
                            ptrace(PTRACE_INTERRUPT, thread, nullptr, nullptr) == 0 &&
                            waitpid(thread, &status, __WALL) == thread;
        (void)write(ready[1], "", 1);
        if (!seized)
            _exit(EXIT_FAILURE);
        bool seen = false;
        bool failing = false;
        int signal = 0;
        while (shared_[0] == 0) {
            ptrace(PTRACE_SYSCALL, thread, nullptr, signal);
            if (waitpid(thread, &status, __WALL) != thread || !WIFSTOPPED(status))
                _exit(EXIT_SUCCESS);
            signal = SignalOf(status);
            if (WSTOPSIG(status) != SystemCallStop)
                continue;
            const auto call = Entered(thread);
            if (!call && failing) {
                Fail(thread, error);
                shared_[1] = 1;
                break;
            }
            if (call && call->number == after)
                seen = true;
            else if (call && seen && call->number == failed) {
                Skip(thread);
                failing = true;
            }
        }
        ptrace(PTRACE_DETACH, thread, nullptr, signal);
        _exit(EXIT_SUCCESS);
    }
    close(ready[1]);
    char told = 0;
    (void)read(ready[0], &told, 1);
    close(ready[0]);
}

bool FailAfter::stop()
{
    if (watcher_ > 0) {
        shared_[0] = 1;
        waitpid(watcher_, nullptr, 0);
        watcher_ = -1;
    }
    return shared_[1] != 0;
}

FailAfter::~FailAfter()
{
    stop();
    munmap(const_cast<int*>(shared_), 2 * sizeof(int));
}
