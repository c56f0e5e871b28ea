#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

/// How a lock file is opened: never through a link, never waiting on a pipe, and not inherited by a program
/// that the game starts, which could otherwise hold the folder past its end.
constexpr int kLockFileFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

/// Whether anything has this name, even a link that leads nowhere.
bool isTaken(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

/// A lock file at `file`, opened as a plain file; -1 with `errno` set where none can be.
int openLockFile(const fs::path& file) {
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | kLockFileFlags, 0644);
    // A lock needs no right to write, so one that cannot be written is locked as it is.
    if (descriptor < 0 && errno == EACCES) descriptor = open(file.c_str(), O_RDONLY | kLockFileFlags);
    return descriptor;
}

/// The lock file, opened as a plain file. Where anything else has its name (a folder, a link, a file that
/// cannot be opened at all, a socket), the folder itself carries the lock: a link may lead to a file that a
/// save replaces, and every game on the folder would not then lock the same one; a file that no game can
/// open would lock none. A folder that may be written but not listed cannot be opened either, and then the
/// spare lock file carries it: every game on the folder finds the same two names in the same state, so all
/// of them lock the same thing. Where the name is free and no file can be made there, the folder cannot be
/// written, and -1 is given with `errno` set.
int openLockOf(const fs::path& folder) {
    const fs::path file = folder / FolderLock::kFileName;
    const int descriptor = openLockFile(file);
    if (descriptor >= 0) return descriptor;
    const int error = errno;
    if (!isTaken(file)) {
        errno = error;
        return -1;
    }
    const int onFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return onFolder >= 0 ? onFolder : openLockFile(folder / FolderLock::kSpareFileName);
}

/// A folder that the game may save to but cannot lock: another game on it would write over this one's
/// saves, which the player is told, although the game plays on.
void tellUnlocked(const fs::path& folder, int error) {
    logError("the save folder {} cannot be locked ({}); a second game on it would not be kept off", folder,
             std::strerror(error));
}

}  // namespace

std::optional<FolderLock> FolderLock::take(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const int descriptor = openLockOf(folder);
    if (descriptor < 0) {
        const int error = errno;
        // Where the lock file's name is free, a folder that cannot take it cannot take a save either.
        if (isTaken(folder / kFileName)) {
            tellUnlocked(folder, error);
        } else {
            logDebug("{} holds no lock ({}); the game plays on it unlocked", folder, std::strerror(error));
        }
        return FolderLock(-1);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);

    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) {
        logError("the save folder {} is in use by another game; close that one first", folder);
        return std::nullopt;
    }
    tellUnlocked(folder, error);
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
