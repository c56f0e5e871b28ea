#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Switches kept in a small XML file of the writable folder, "UserDefaults.xml". What it held is never lost
/// to a write: a file that cannot be read at start is left as it is for the run, and a damaged one is set
/// aside beside it before another takes its place.
class UserDefaults {
public:
    /// What was wrong with the file at start.
    struct Trouble {
        enum class Kind { Unreadable, Damaged };

        Kind kind;
        /// Why it could not be read, or what is wrong with it and where.
        std::string reason;
    };

    explicit UserDefaults(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    void setBool(std::string_view key, bool value);
    /// Writes the file. A failure is logged once for as long as it lasts. While the file that was there at
    /// start could be lost by it, nothing is written and that is logged once.
    bool flush();

    const std::string& path() const { return path_; }
    /// Nothing if the file was read whole and made sense, or was missing.
    const std::optional<Trouble>& trouble() const { return trouble_; }
    /// Whether the file that was there at start is kept from being written over in this run.
    bool isHeld() const { return held_; }

private:
    /// Keeps the damaged file's bytes beside it (or the file itself, moved there, where it was too large to
    /// be read), or holds it from being written over if it cannot be kept.
    void setAside(const std::optional<std::string>& bytes, const std::string& flaw);

    std::string path_;
    /// The switches in the order in which they were first set, and where each key is among them, so that a
    /// file of many switches is read in a time that grows only with their number.
    std::vector<std::pair<std::string, bool>> switches_;
    std::unordered_map<std::string, std::size_t> places_;
    std::optional<Trouble> trouble_;
    bool held_ = false;
    bool toldHeld_ = false;
    bool failing_ = false;
};

}  // namespace engine
