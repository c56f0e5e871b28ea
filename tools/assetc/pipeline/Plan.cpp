/*
 * Collects outputs under unique paths, and turns exceptions into messages of which one is kept for
 * each distinct first line.
 */
#include "pipeline/Plan.h"

#include "source/Files.h"

namespace assetc {

void Plan::add(const std::string& path, Output output) {
    // Copied, because `output` is moved from before the last error needs its place.
    const Place place = output.place;
    // Spellings that normalising would change, such as "a//b" or "./a", are refused too; otherwise
    // one file could be planned twice under different names.
    if (path.starts_with('/') || contains(path, "..") || fs::path(path).lexically_normal().string() != path) {
        throw SourceError(place, fmt::format("\"{}\" is not a plain path inside the resources", path));
    }
    const auto [entry, isNew] = byPath.emplace(path, std::move(output));
    if (!isNew)
        throw SourceError(place, fmt::format("{} is already made at {}", path, entry->second.place.text()));
}

void Plan::addFile(const std::string& path, const Place& place, std::string bytes) {
    const Hash recipe = hashOf(bytes);
    add(path, {place, recipe, [bytes = std::move(bytes)](Ingredients&) { return bytes; }});
}

bool Plan::attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // One bad template fails many pictures; the first line of each message is the same.
        const std::scoped_lock lock(mutex);
        if (causes.insert(split(error.what(), '\n').front()).second) messages.emplace_back(error.what());
        return false;
    }
}

}  // namespace assetc
