#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

/// The lock file, opened as a plain file. Where a folder or a link has taken its name, the folder itself
/// carries the lock: a link may lead to a file that a save replaces, and every game on the folder would
/// not then lock the same one.
int openLockOf(const fs::path& folder) {
    const fs::path file = folder / FolderLock::kFileName;
    // Not inherited by a program that the game starts, which could otherwise hold the folder past its end.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor >= 0) return descriptor;
    // A lock needs no right to write, so one that cannot be written is locked as it is.
    if (errno == EACCES) return open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (errno != EISDIR && errno != ELOOP) return descriptor;
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::optional<FolderLock> FolderLock::take(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const int descriptor = openLockOf(folder);
    if (descriptor < 0) {
        logDebug("{} holds no lock ({}); the game plays on it unlocked", folder, std::strerror(errno));
        return FolderLock(-1);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);

    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) {
        logError("the save folder {} is in use by another game; close that one first", folder);
        return std::nullopt;
    }
    logDebug("{} cannot be locked ({}); the game plays on it unlocked", folder, std::strerror(error));
    return FolderLock(-1);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
