/*
 * Replaces files by way of a draft and keeps damaged ones under free names. `keepDamaged` hands
 * readable bytes to `keepBeside`, which writes them with `replaceFile`; otherwise it moves the
 * file itself.
 */
#include "core/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/data/Files.h"

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code syncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return lastError();
    // Some file systems have no way to sync a folder, and say so with EINVAL.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    // `errno` is read before `close`, which could overwrite it.
    const std::error_code error = synced ? std::error_code() : lastError();
    ::close(descriptor);
    return error;
}

}  // namespace

fs::path draftOf(const fs::path& path) {
    // The draft lies in the same folder, because a rename cannot cross file systems.
    return path.string() + ".tmp";
}

std::error_code replaceFile(const fs::path& path, std::string_view content, Durability durability) {
    const fs::path draft = draftOf(path);
    std::error_code ignored;  // Writing reports a folder that is still missing.
    fs::create_directories(path.parent_path(), ignored);
    std::error_code error = engine::writeWholeFile(draft, content, durability);
    // The rename happens only after a complete write, so a failure up to here leaves the old file
    // untouched.
    if (!error) fs::rename(draft, path, error);
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    // The rename itself is an entry in the folder, so it needs a sync of its own to outlast a
    // power cut.
    return durability == Durability::Synced ? syncFolderOf(path) : error;
}

KeptFile keepBeside(const fs::path& path, std::string_view bytes) {
    int number = 1;
    for (; engine::isTaken(engine::damagedName(path, number)); ++number) {
        const fs::path name = engine::damagedName(path, number);
        if (engine::readFileIfReadable(name) == bytes) return {name, {}};
    }
    const fs::path name = engine::damagedName(path, number);
    return {name, replaceFile(name, bytes, Durability::Synced)};
}

KeptFile keepDamaged(const fs::path& path, const std::optional<std::string>& bytes) {
    if (bytes) return keepBeside(path, *bytes);
    engine::MovedFile moved = engine::moveAside(path);
    return {std::move(moved.name), moved.error};
}
