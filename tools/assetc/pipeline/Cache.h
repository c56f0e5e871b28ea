#pragma once

#include <functional>

#include "source/Files.h"
#include "source/Text.h"

namespace assetc {

/// Raise this when the compiler comes to make something else from the same sources.
constexpr std::string_view kCompilerVersion = "1";

/// A folder of finished work, filed by the hash of what it was made from. Several builds may use it at once.
class Cache {
public:
    /// With an empty path nothing is kept.
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}

    std::string fetch(Hash source, const std::function<std::string()>& make) const;

private:
    fs::path folder;
};

}  // namespace assetc
