#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"

namespace engine {

/// The decoded images. Those drawn most recently are kept, within a budget, whether or not a sprite still
/// uses them: the game goes round the same few screens.
class ImageCache {
public:
    /// The budget is in pixels. One frame's own images may exceed it.
    ImageCache(Screen& screen, double budget) : screen_(screen), budget_(budget) {}

    /// The material is filled in by the next `finishFrame`, and stays valid until the one after that.
    const Material& use(const Image& image);
    /// Makes room for the images that this frame has added, and decodes them together.
    void finishFrame();
    /// What the images kept take, at four bytes to a pixel.
    double bytes() const { return kBytesPerPixel * pixels_; }

private:
    static constexpr double kBytesPerPixel = 4;

    struct Entry {
        Material material;
        double pixels = 0;
        long lastFrame = 0;
    };

    void makeRoom();

    Screen& screen_;
    double budget_;
    double pixels_ = 0;
    long frame_ = 0;
    std::unordered_map<std::string, Entry> byPath_;
    std::vector<std::string> added_;
};

}  // namespace engine
