#include "core/SafeFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/data/Files.h"

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return number >= 0; }
    bool sync() const { return ::fsync(number) == 0; }
    bool close() { return isOpen() && ::close(std::exchange(number, -1)) == 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int number;
};

/// Writes the draft at `path` as a new file.
std::error_code writeFile(const fs::path& path, std::string_view content, Durability durability) {
    engine::throwAwayDraft(path);
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
    const bool written = file.isOpen() && file.write(content) &&
                         (durability == Durability::Cached || file.sync()) && file.close();
    return written ? std::error_code() : lastError();
}

std::error_code syncFolderOf(const fs::path& path) {
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    // Some file systems have no way to sync a folder, and say so with EINVAL.
    return folder.isOpen() && (folder.sync() || errno == EINVAL) ? std::error_code() : lastError();
}

/// The names that `keepBeside` tries, in turn.
fs::path damagedName(const fs::path& path, int number) {
    return number == 1 ? path.string() + ".damaged" : fmt::format("{}.damaged{}", path.string(), number);
}

bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

fs::path draftOf(const fs::path& path) {
    return path.string() + ".tmp";
}

std::error_code replaceFile(const fs::path& path, std::string_view content, Durability durability) {
    const fs::path draft = draftOf(path);
    std::error_code ignored;  // Writing reports a folder that is still missing.
    fs::create_directories(path.parent_path(), ignored);
    std::error_code error = writeFile(draft, content, durability);
    if (!error) fs::rename(draft, path, error);
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    return durability == Durability::Synced ? syncFolderOf(path) : error;
}

KeptFile keepBeside(const fs::path& path, std::string_view bytes) {
    int number = 1;
    for (; isTaken(damagedName(path, number)); ++number) {
        if (engine::readFileIfReadable(damagedName(path, number)) == bytes)
            return {damagedName(path, number), {}};
    }
    const fs::path name = damagedName(path, number);
    return {name, replaceFile(name, bytes, Durability::Synced)};
}
