/*
 * Makes the system fail around the code under test: a full disk, missing permissions, a sudden
 * death, or system calls that give errors. The guard classes change this process and put it back
 * when they go. `killAfter` and `withFaults` fork a child that asks to be traced and stops before
 * its work, and the parent then leads it from one system call to the next. Faults are made by
 * editing the child's registers, so `withFaults` runs its work only on x86-64.
 */
#include "tests/support/Mishaps.h"

#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <string_view>
#include <utility>

namespace {

constexpr rlim_t kRoomLeft = 100;
// The exit status of a child that could not be traced, to tell it from work that ended with 0.
constexpr int kUntraceable = 77;
// Only the right to write is missing. Without the right to enter, the files in the folder could
// not be opened by name.
constexpr std::filesystem::perms kReadAndEnter =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
    std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
    std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
/// What a stop at a system call shows its tracer once it has asked to tell them apart from signals.
constexpr int kSystemCallStop = SIGTRAP | 0x80;

// The child is a copy of the whole test program and must never return into it. An exception ends
// it through `noexcept`, and `_exit` leaves out the exit handlers and buffers that belong to the
// parent.
[[noreturn]] void workUnderTrace(const std::function<void()>& work) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // The work may be endless, and must not outlive the test.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kUntraceable);
    // Stops here until the parent has taken hold, so that no system call of the work is missed.
    raise(SIGTRAP);
    work();
    _exit(0);
}

bool isAtSystemCall(int status) {
    // Without the option that marks them, stops at system calls show as a plain SIGTRAP, just like
    // the stop the child raises before its work.
    return WIFSTOPPED(status) && WSTOPSIG(status) == SIGTRAP;
}

/// Lets this thread override the permissions of files, to write or to read them, or not; a process that may
/// not do so is left as it is.
void overridePermissions(bool allowed) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct sets[2]{};
    if (syscall(SYS_capget, &header, sets) != 0) return;
    // Both bits are below 32 and so lie in the first of the two sets that this version uses.
    constexpr unsigned kBit = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;
    static_assert(CAP_DAC_OVERRIDE < 32 && CAP_DAC_READ_SEARCH < 32);
    // Only the effective set changes. The permitted set keeps the power, which lets it be raised
    // again later; a process that never had it gains nothing, because the bits are masked with
    // what is permitted.
    sets[0].effective = allowed ? sets[0].effective | (sets[0].permitted & kBit) : sets[0].effective & ~kBit;
    syscall(SYS_capset, &header, sets);
}

void writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write is tried again; any other error gives up on the rest.
        if (written < 0 && errno != EINTR) return;
        if (written > 0) bytes.remove_prefix(written);
    }
}

std::string readAll(int file) {
    std::string bytes;
    char chunk[4096];
    // Ends when a read gives 0, which a pipe does once every writing end is closed.
    for (ssize_t got; (got = ::read(file, chunk, sizeof chunk)) != 0;) {
        if (got > 0) bytes.append(chunk, got);
        if (got < 0 && errno != EINTR) break;
    }
    return bytes;
}

#if defined(__x86_64__)

/// Makes the faults happen in a traced process: a call that is to fail is skipped at its entry, and gives the
/// error at its exit. A file's reads and syncs are known by the descriptors that its opening gave.
class FaultInjector {
public:
    // Keeps its own copy of the faults, since their `times` are counted down.
    FaultInjector(pid_t child, std::vector<Fault> faults) : child(child), faults(std::move(faults)) {}

    /// Acts at a stop at the entry or the exit of a system call, which alternate.
    void atSystemCall() {
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, child, nullptr, &registers);
        entering ? atEntry(registers) : atExit(registers);
        // The two kinds of stop look the same and are told apart only by turns, so this must be
        // called at every one of them.
        entering = !entering;
    }

private:
    void atEntry(user_regs_struct& registers) {
        // At the entry `orig_rax` holds the number of the call, `rdi` its first argument and `rsi`
        // its second.
        const long descriptor = static_cast<long>(registers.rdi);
        switch (registers.orig_rax) {
            case SYS_openat: {
                const std::string path = stringAt(registers.rsi);
                if (Fault* fault = faultAt(Fault::Call::Open, path)) return fail(*fault, registers);
                // The descriptor is not known until the call returns, so the path waits for
                // `atExit`. Paths are compared as given, so a fault has to name its file just as
                // the work does.
                if (std::ranges::any_of(faults, [&](const Fault& fault) { return fault.file == path; }))
                    opening = path;
                return;
            }
            case SYS_read:
                return atCallOnOpenFile(Fault::Call::Read, descriptor, registers);
            case SYS_fsync:
            case SYS_fdatasync:
                return atCallOnOpenFile(Fault::Call::Sync, descriptor, registers);
            case SYS_close:
                // The number may be given to another file next, which must not inherit the faults.
                openFiles.erase(descriptor);
                return;
        }
    }

    void atExit(user_regs_struct& registers) {
        const long result = static_cast<long>(registers.rax);
        if (failing != 0) {
            // The kernel reports an error as its negative number, so ENOSPC, 28, is put in as -28.
            // The exchange also clears `failing` for the next call.
            registers.rax = static_cast<unsigned long long>(-std::exchange(failing, 0));
            ptrace(PTRACE_SETREGS, child, nullptr, &registers);
        } else if (!opening.empty() && result >= 0) {
            openFiles[result] = opening;
        }
        // Cleared after a failed open too, or the next call's result would be taken for this
        // file's descriptor.
        opening.clear();
    }

    void atCallOnOpenFile(Fault::Call call, long descriptor, user_regs_struct& registers) {
        if (!openFiles.contains(descriptor)) return;
        if (Fault* fault = faultAt(call, openFiles[descriptor])) fail(*fault, registers);
    }

    Fault* faultAt(Fault::Call call, const std::string& path) {
        // The first fault with turns left is taken, so two faults on the same call and file happen
        // one after the other.
        const auto found = std::ranges::find_if(faults, [&](const Fault& fault) {
            return fault.call == call && fault.file == path && fault.times > 0;
        });
        return found == faults.end() ? nullptr : &*found;
    }

    void fail(Fault& fault, user_regs_struct& registers) {
        --fault.times;
        failing = fault.error;
        registers.orig_rax = static_cast<unsigned long long>(-1);  // No such call: the kernel skips it.
        ptrace(PTRACE_SETREGS, child, nullptr, &registers);
    }

    /// The text at an address of the traced process.
    std::string stringAt(unsigned long long address) const {
        std::string text;
        for (;; address += sizeof(long)) {
            // The word is the return value itself and may rightly be -1, so only `errno` tells a
            // failure.
            errno = 0;
            const long word = ptrace(PTRACE_PEEKDATA, child, address, nullptr);
            if (errno != 0) return text;
            for (std::size_t index = 0; index < sizeof word; ++index) {
                const char letter = reinterpret_cast<const char*>(&word)[index];
                if (letter == '\0') return text;
                text += letter;
            }
        }
    }

    pid_t child;
    std::vector<Fault> faults;
    std::map<long, std::string> openFiles;
    bool entering = true;
    std::string opening;  ///< The file with faults that the call stopped at opens.
    int failing = 0;      ///< The error that the call stopped at gives.
};

/// Runs the traced process to its end, making the faults happen.
int traceWithFaults(pid_t child, const std::vector<Fault>& faults) {
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD);
    FaultInjector injector(child, faults);
    int status = 0;
    for (int signal = 0;; signal = 0) {
        // The first round passes no signal, which drops the SIGTRAP that the child raised; passed
        // on, it would end the child. Later signals that are not stops at system calls are handed
        // to the child as usual.
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) return status;
        if (WSTOPSIG(status) == kSystemCallStop) {
            injector.atSystemCall();
        } else {
            signal = WSTOPSIG(status);
        }
    }
}

#endif

}  // namespace

// With the signal ignored, a write past the limit fails with an error instead of ending the
// process.
FullDisk::FullDisk() : usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usualLimit);
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft one
    // again without special rights.
    const rlimit tiny{kRoomLeft, usualLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usualLimit);
    std::signal(SIGXFSZ, usualHandler);
}

Permissions::Permissions(std::filesystem::path path, std::filesystem::perms allowed)
    : path(std::move(path)), usualPermissions(std::filesystem::status(this->path).permissions()) {
    std::filesystem::permissions(this->path, allowed);
    overridePermissions(false);
}

Permissions::~Permissions() {
    overridePermissions(true);
    std::filesystem::permissions(path, usualPermissions);
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder)
    : Permissions(std::move(folder), kReadAndEnter) {}

Fate killAfter(int stops, const std::function<void()>& work, const std::function<bool()>& counts) {
    const pid_t child = fork();
    if (child < 0) return Fate::Untraceable;
    if (child == 0) workUnderTrace(work);
    int status = 0;
    waitpid(child, &status, 0);
    // Stops come in pairs, entry then exit. With `stops` at 3 and no `counts`, the child dies at
    // the entry of its second call, which has not happened yet; with 4 that call is done. With 0
    // it dies before its work starts. Another signal ends the loop and counts as a crash.
    while (stops > 0 && isAtSystemCall(status)) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        // `counts` runs in the parent, so it sees the files that the child changes but not its
        // memory.
        if (!counts || counts()) --stops;
    }
    if (WIFSTOPPED(status)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return isAtSystemCall(status) ? Fate::Killed : Fate::Crashed;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUntraceable) return Fate::Untraceable;
    return status == 0 ? Fate::Finished : Fate::Crashed;
}

std::optional<std::string> withFaults(const std::vector<Fault>& faults,
                                      const std::function<std::string()>& work) {
#if defined(__x86_64__)
    int ends[2];
    if (::pipe(ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(ends[0]);
        // The child's memory is out of the parent's reach, so the result comes back through the
        // pipe.
        workUnderTrace([&] { writeAll(ends[1], work()); });
    }
    ::close(ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    if (isAtSystemCall(status)) status = traceWithFaults(child, faults);
    // The parent has closed its own writing end and the child is gone, so the read comes to an
    // end.
    std::string result = readAll(ends[0]);
    ::close(ends[0]);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUntraceable) return std::nullopt;
    // A failure is added to the text, so a test that compares the result sees it.
    return status == 0 ? result : fmt::format("{} and then failed with status {}", result, status);
#else
    return std::nullopt;
#endif
}
