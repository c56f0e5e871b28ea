/*
 * Makes a folder with a unique name among the system's temporary files, and removes it when its
 * owner goes.
 */
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace {

std::filesystem::path makeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "five-springs-XXXXXX";
    // Writes the unique name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

ScratchFolder::ScratchFolder() : path(makeFolder()) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Errors are dropped, because a destructor must not throw.
    std::filesystem::remove_all(path, ignored);
}
