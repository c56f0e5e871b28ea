#pragma once

#include <string>
#include <string_view>

#include "engine/data/OrderedMap.h"

namespace engine {

/// Switches kept in a small XML file of the writable folder, "UserDefaults.xml".
class UserDefaults {
public:
    explicit UserDefaults(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    void setBool(std::string_view key, bool value);
    /// Writes the file.
    bool flush() const;

private:
    std::string path_;
    OrderedMap<bool> switches_;
};

}  // namespace engine
