#include "engine/data/UserDefaults.h"

#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace engine {

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
    const auto xml = readFile(path_);
    if (!xml) return;
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml->data(), xml->size()); !parsed) {
        logError("{}: {} at byte {}", path_, parsed.description(), parsed.offset);
    }
    for (const pugi::xml_node entry : document.child("defaults").children("switch")) {
        switches_.set(entry.attribute("key").value(), entry.text().as_bool());
    }
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    const bool* value = switches_.find(key);
    return value ? *value : fallback;
}

void UserDefaults::setBool(std::string_view key, bool value) {
    switches_.set(key, value);
}

bool UserDefaults::flush() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("defaults");
    for (const auto& [key, value] : switches_) {
        pugi::xml_node entry = root.append_child("switch");
        entry.append_attribute("key") = key.c_str();
        entry.text() = value;
    }
    std::ostringstream xml;
    document.save(xml);
    const std::error_code error = writeFile(path_, xml.str());
    // Each write is tried, but a failure is told only where it begins.
    if (error && !std::exchange(failing_, true)) logError("cannot write {}: {}", path_, error.message());
    if (!error) failing_ = false;
    return !error;
}

}  // namespace engine
