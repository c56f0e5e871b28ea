#include "engine/graphics/ImageCache.h"

#include <algorithm>

#include "engine/sdl/BitmapFile.h"

namespace engine {

const Material& ImageCache::use(const Image& image) {
    const auto [place, isNew] = byPath_.try_emplace(image.path);
    Entry& entry = place->second;
    if (isNew) {
        entry.pixels = double{image.size.width} * image.size.height;
        pixels_ += entry.pixels;
        added_.push_back(image.path);
    }
    entry.lastFrame = frame_;
    return entry.material;
}

void ImageCache::finishFrame() {
    if (!added_.empty()) {
        makeRoom();
        auto bitmaps = loadBitmaps(added_);
        for (std::size_t i = 0; i < added_.size(); ++i) {
            if (bitmaps[i]) byPath_[added_[i]].material = {screen_, std::move(*bitmaps[i])};
        }
        added_.clear();
    }
    ++frame_;
}

void ImageCache::makeRoom() {
    while (pixels_ > budget_) {
        const auto oldest =
            std::ranges::min_element(byPath_, {}, [](const auto& each) { return each.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) return;
        pixels_ -= oldest->second.pixels;
        byPath_.erase(oldest);
    }
}

}  // namespace engine
