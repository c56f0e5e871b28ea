#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/data/Value.h"

namespace engine {

/// What reading a whole file gave: its bytes, or why there are none.
struct FileContent {
    std::optional<std::string> bytes;
    std::error_code error;

    /// Whether there is no such file, as opposed to one that cannot be opened or read.
    bool isMissing() const;
};

/// Reads a whole file, telling a missing one apart from one that exists but cannot be opened or read.
FileContent readWholeFile(const std::string& path);
/// The bytes of a file; nothing, quietly, if it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Replaces a file in one step, making its folder if need be. On failure the old file stays.
std::error_code writeFile(const std::string& path, std::string_view bytes);

/// The game's two folders: the resources, which are only read, and the writable one.
class Files {
public:
    Files(std::string resourceFolder, std::string writableFolder);

    std::string resourcePath(std::string_view name) const;
    std::string writablePath(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The bytes of a resource; nothing, quietly, if it cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    /// A resource property list, parsed once and kept. A missing or bad one logs one error and is null.
    const Value& propertyList(const std::string& name);

private:
    std::string resourceFolder_;
    std::string writableFolder_;
    std::map<std::string, Value> propertyLists_;
};

}  // namespace engine
