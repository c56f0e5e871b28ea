#include "tests/support/Mishaps.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace {

constexpr rlim_t kRoomLeft = 100;
constexpr int kUntraceable = 77;

[[noreturn]] void workUnderTrace(const std::function<void()>& work) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // The work may be endless, and must not outlive the test.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kUntraceable);
    raise(SIGTRAP);
    work();
    _exit(0);
}

bool isAtSystemCall(int status) {
    return WIFSTOPPED(status) && WSTOPSIG(status) == SIGTRAP;
}

/// Lets this thread override the permissions of files, or not; a process that may not do so is left as it is.
void overridePermissions(bool allowed) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct sets[2]{};
    if (syscall(SYS_capget, &header, sets) != 0) return;
    constexpr unsigned kBit = 1U << CAP_DAC_OVERRIDE;
    static_assert(CAP_DAC_OVERRIDE < 32);
    sets[0].effective = allowed ? sets[0].effective | (sets[0].permitted & kBit) : sets[0].effective & ~kBit;
    syscall(SYS_capset, &header, sets);
}

}  // namespace

FullDisk::FullDisk() : usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usualLimit);
    const rlimit tiny{kRoomLeft, usualLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usualLimit);
    std::signal(SIGXFSZ, usualHandler);
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder)
    : folder(std::move(folder)), usualPermissions(std::filesystem::status(this->folder).permissions()) {
    using enum std::filesystem::perms;
    std::filesystem::permissions(
        this->folder, owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
    overridePermissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    overridePermissions(true);
    std::filesystem::permissions(folder, usualPermissions);
}

Fate killAfter(int stops, const std::function<void()>& work, const std::function<bool()>& counts) {
    const pid_t child = fork();
    if (child < 0) return Fate::Untraceable;
    if (child == 0) workUnderTrace(work);
    int status = 0;
    waitpid(child, &status, 0);
    while (stops > 0 && isAtSystemCall(status)) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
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
