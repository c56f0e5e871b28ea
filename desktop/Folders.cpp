#include "desktop/Folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::string resourceFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "Resources";
}

std::string defaultSaveFolder() {
    if (const fs::path data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "five-springs";
    if (const fs::path home = fromEnvironment("HOME"); !home.empty())
        return home / ".local/share/five-springs";
    return {};
}

bool prepareSaveFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error) engine::logError("cannot keep saves in \"{}\": {} (see --save-dir)", folder, error.message());
    return !error;
}
