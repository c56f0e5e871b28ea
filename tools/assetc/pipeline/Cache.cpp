/*
 * Looks a result up by a file name hashed from the compiler version and the source hash, and makes
 * and stores it when no such file exists.
 */
#include "pipeline/Cache.h"

#include "source/Error.h"

namespace assetc {

std::string Cache::fetch(Hash source, const std::function<std::string()>& make) const {
    if (folder.empty()) return make();
    const fs::path file = folder / fmt::format("{:016x}", hashOf(kCompilerVersion, source));
    if (fs::exists(file)) return readFile(file);
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

}  // namespace assetc
