#pragma once

#include <map>

#include "pictures/Image.h"
#include "source/Outline.h"

namespace assetc {

/// A manifest's row: one file, strip or frame.
struct Picture {
    Place place;
    /// Empty unless the picture is a frame.
    std::string sheet;
    std::string name;
    /// The size of the picture, or of one cell of a strip.
    Size cell;
    std::string templateName;
    /// Each is "name=value" or "@set".
    Words values;
    /// A strip's characters.
    Words characters;

    Size size() const { return {cell.width * std::max(int(characters.size()), 1), cell.height}; }
    std::string fullName() const { return sheet.empty() ? name : sheet + '/' + name; }
    Hash recipe() const;
};

/// What all the manifests say.
class Manifest {
public:
    void read(const Outline& outline);

    /// The values that these words give, with each "@set" spelled out.
    Settings settingsOf(const Words& words, int depth = 0) const;

    const std::vector<Picture>& pictures() const { return rows; }

private:
    struct Set {
        Place place;
        Words values;
    };

    void addSet(std::span<const std::string> words, const Place& place);
    void addPicture(std::span<const std::string> words, const Place& place, const std::string& sheet);
    void addStrip(std::span<const std::string> words, const Place& place);

    std::vector<Picture> rows;
    std::map<std::string, Set> sets;
};

}  // namespace assetc
