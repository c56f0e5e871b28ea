#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Coverage.h"
#include "engine/platform/Screen.h"

namespace engine {

/// A bitmap that a screen has taken, and what is known of its opacity.
struct Material {
    Material() = default;
    Material(Screen& screen, Bitmap bitmap) : coverage(bitmap), texture(screen.upload(std::move(bitmap))) {}

    Coverage coverage{Bitmap()};
    /// Without one, nothing is drawn.
    std::unique_ptr<Texture> texture;
};

/// The quads of one frame. It draws only those parts of them that can be seen: without a graphics card, a
/// frame costs as much as the pixels that it blends, clear and hidden ones included.
class DrawList {
public:
    /// Without a material, the quad is plain colour; a material is not read before `show`. `clip` is whole
    /// pixels within the frame.
    void add(const Material* material, const Quad& quad, const Rect& clip);
    /// Draws one frame and empties the list.
    void show(Screen& screen);

private:
    struct Entry {
        const Material* material;
        Quad quad;
        Rect clip;
    };

    int tilesIn(float length) const;
    Rect tileAt(int column, int row) const;
    void keepVisibleParts(Entry entry);
    /// Also notes whether the entry hides the tile from those behind it.
    bool showsInTile(const Entry& entry, int column, int row);

    std::vector<Entry> entries_;
    /// Front first.
    std::vector<Entry> visible_;
    Rect frame_;
    float tileSide_ = 1;
    /// By row and column, the square tiles of the frame that lie behind something opaque.
    std::vector<std::vector<bool>> hidden_;
};

}  // namespace engine
