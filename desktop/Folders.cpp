/*
 * Works out where the game's pictures and saves lie.
 */
#include "desktop/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::string resourceFolder() {
    std::error_code ignored;
    // A program at /x/build/bin/game gives /x/build/Resources. If the link cannot be read, the
    // result is the relative path Resources.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "Resources";
}

std::string defaultSaveFolder() {
    // A relative XDG_DATA_HOME is passed over, and HOME is tried.
    if (const fs::path data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "five-springs";
    if (const fs::path home = fromEnvironment("HOME"); !home.empty())
        return home / ".local/share/five-springs";
    return {};
}
