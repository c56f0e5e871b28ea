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
    /// Writes the file. A failure is logged once for as long as it lasts.
    bool flush();

private:
    std::string path_;
    OrderedMap<bool> switches_;
    bool failing_ = false;
};

}  // namespace engine
