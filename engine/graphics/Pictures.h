#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/graphics/Picture.h"

namespace engine {

class Files;

/// A sprite sheet that someone holds: its pages and the places of its frames on them.
struct Sheet : Counted {
    struct Frame {
        std::size_t page = 0;
        Rect area;
    };
    using Frames = std::unordered_map<std::string, Frame>;

    std::vector<Ref<Image>> pages;
    const Frames* frames = nullptr;
};

/// Finds pictures by file or frame name. It remembers sizes and frame tables, but owns no image: those
/// live only while a sprite or a held sheet uses them.
class Pictures {
public:
    explicit Pictures(Files& files) : files_(files) {}

    std::optional<Picture> findFile(const std::string& file);
    std::optional<Picture> findFrame(const std::string& frame) const;
    /// Logs an error the first time that it is given a name, and returns an empty picture.
    Picture missing(const std::string& name);

    /// The sheet's frames can be found while the handle is held.
    Ref<Sheet> hold(const std::string& propertyList);
    void holdForGood(const std::string& propertyList);

private:
    struct KnownFile {
        std::optional<Size> size;
        Weak<Image> image;
    };
    struct KnownSheet {
        std::vector<std::string> pageFiles;
        Sheet::Frames frames;
        Weak<Sheet> held;
    };

    KnownSheet readSheet(const std::string& propertyList);

    Files& files_;
    std::unordered_map<std::string, KnownFile> knownFiles_;
    std::unordered_map<std::string, KnownSheet> knownSheets_;
    std::unordered_set<std::string> reported_;
    /// The one asked for last is at the end.
    std::vector<Weak<Sheet>> held_;
    std::unordered_map<std::string, Ref<Sheet>> heldForGood_;
};

/// The name of a file that lies in the same folder as `neighbour`.
std::string fileBeside(const std::string& neighbour, const std::string& file);

}  // namespace engine
