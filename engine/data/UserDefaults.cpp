#include "engine/data/UserDefaults.h"

#include <unistd.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace engine {

namespace {

constexpr char kRoot[] = "defaults";
constexpr char kSwitch[] = "switch";
constexpr char kKey[] = "key";
/// What the draft of the file added to its name before every file was replaced alike; one may still lie
/// there.
constexpr char kEarlierDraftSuffix[] = ".new";

/// A switch's value as `flush` writes it; nothing for any other text.
std::optional<bool> switchValue(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::string atByte(std::string_view what, std::ptrdiff_t offset) {
    return fmt::format("{} at byte {}", what, std::max<std::ptrdiff_t>(offset, 0));
}

/// Reads every switch that is whole into `switches`, in the file's order, and says what is wrong with the
/// rest and where, if anything is. A file cut short keeps the switches before the cut.
std::optional<std::string> readSwitches(const std::string& xml,
                                        std::vector<std::pair<std::string, bool>>& switches) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    std::optional<std::string> flaw;
    // The parser may notice a file cut short just past its end.
    const auto offset = std::min(static_cast<std::size_t>(parsed.offset), xml.size());
    if (!parsed) flaw = atByte(parsed.description(), static_cast<std::ptrdiff_t>(offset));
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kRoot) {
        return flaw.value_or(
            atByte(fmt::format("<{}> is not <{}>", root.name(), kRoot), root.offset_debug()));
    }
    for (const pugi::xml_node entry : root.children()) {
        const std::string_view key = entry.attribute(kKey).value();
        const std::optional<bool> value = switchValue(entry.text().get());
        if (std::string_view(entry.name()) == kSwitch && !key.empty() && value) {
            switches.emplace_back(key, *value);
        } else if (!flaw) {
            flaw = atByte("an entry that is not a switch with a key and true or false", entry.offset_debug());
        }
    }
    return flaw;
}

}  // namespace

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
    removeDrafts(path_);
    ::unlink((path_ + kEarlierDraftSuffix).c_str());
    const FileContent content = readWholeFileRetrying(path_);
    if (content.isMissing()) return;
    if (content.isTooLarge()) {
        setAside(std::nullopt, kTooLargeFlaw);
        return;
    }
    if (!content.bytes) {
        trouble_ = Trouble{.kind = Trouble::Kind::Unreadable, .reason = content.error.message()};
        held_ = true;
        logError("cannot read {}: {}; it is not written over in this run", path_, trouble_->reason);
        return;
    }
    std::vector<std::pair<std::string, bool>> read;
    const auto flaw = readSwitches(*content.bytes, read);
    for (const auto& [key, value] : read) setBool(key, value);
    if (flaw) setAside(*content.bytes, *flaw);
}

// Nothing takes the place of a damaged file before it is set aside.
void UserDefaults::setAside(const std::optional<std::string>& bytes, const std::string& flaw) {
    const KeptFile kept = keepDamagedAsRead(path_, bytes);
    trouble_ = Trouble{.kind = Trouble::Kind::Damaged, .reason = flaw};
    if (kept.error) {
        held_ = true;
        logError("{} is damaged: {}, and cannot be set aside as {} ({}); it is not written over in this run",
                 path_, flaw, kept.name, kept.error.message());
        return;
    }
    logError("{} is damaged: {}; it is kept as {}, and the switches that are whole are used", path_, flaw,
             kept.name);
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    const auto place = places_.find(std::string(key));
    return place == places_.end() ? fallback : switches_[place->second].second;
}

void UserDefaults::setBool(std::string_view key, bool value) {
    const auto [place, isNew] = places_.try_emplace(std::string(key), switches_.size());
    if (isNew) switches_.emplace_back(key, value);
    switches_[place->second].second = value;
}

bool UserDefaults::flush() {
    if (held_) {
        if (!std::exchange(toldHeld_, true)) {
            logError("{} is not written, so as not to lose what it held at start", path_);
        }
        return false;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    for (const auto& [key, value] : switches_) {
        pugi::xml_node entry = root.append_child(kSwitch);
        entry.append_attribute(kKey) = key.c_str();
        entry.text() = value;
    }
    std::ostringstream xml;
    document.save(xml);
    const std::error_code error = replaceFile(path_, xml.str()).error;
    // Each write is tried, but a failure is told only where it begins.
    if (error && !std::exchange(failing_, true)) logError("cannot write {}: {}", path_, error.message());
    if (!error) failing_ = false;
    return !error;
}

}  // namespace engine
