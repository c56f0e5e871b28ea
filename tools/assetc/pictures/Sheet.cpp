#include "pictures/Sheet.h"

#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "text/PropertyList.h"

namespace assetc {

constexpr int kPadding = 2;
constexpr int kLargestSide = 8192;
constexpr int kSideStep = 64;

Sheet::Sheet(const std::vector<const Picture*>& pictures) {
    std::map<std::string, Place> places;
    double area = 0;
    for (const Picture* picture : pictures) {
        const auto [first, isNew] = places.try_emplace(picture->name, picture->place);
        if (!isNew) {
            throw SourceError(picture->place, fmt::format("{} is already made at {}", picture->fullName(),
                                                          first->second.text()));
        }
        frames.push_back({picture});
        area += picture->cell.width * picture->cell.height;
    }
    for (int side = int(std::sqrt(area)); side <= kLargestSide; side += kSideStep) {
        if (packInto(side)) return;
    }
    throw SourceError(pictures[0]->place,
                      fmt::format("the sheet {0} does not fit in {1}x{1}", pictures[0]->sheet, kLargestSide));
}

bool Sheet::packInto(int side) {
    std::vector<stbrp_rect> boxes;
    for (const Frame& frame : frames) {
        boxes.push_back(
            {.w = frame.picture->cell.width + 2 * kPadding, .h = frame.picture->cell.height + 2 * kPadding});
    }
    std::vector<stbrp_node> nodes(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    if (!stbrp_pack_rects(&packer, boxes.data(), int(boxes.size()))) return false;

    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].x = boxes[i].x + kPadding;
        frames[i].y = boxes[i].y + kPadding;
        size = {std::max(size.width, boxes[i].x + boxes[i].w),
                std::max(size.height, boxes[i].y + boxes[i].h)};
    }
    return true;
}

std::string Sheet::propertyList(const std::string& textureName) const {
    PropertyList list;
    const pugi::xml_node root = list.top().append_child("dict");
    addKey(root, "texture").append_child("string").text() = textureName.c_str();
    const pugi::xml_node byName = addKey(root, "frames").append_child("dict");
    for (const auto& [picture, x, y] : frames) {
        const pugi::xml_node entry = addKey(byName, picture->name).append_child("dict");
        addKey(entry, "x").append_child("integer").text() = x;
        addKey(entry, "y").append_child("integer").text() = y;
        addKey(entry, "width").append_child("integer").text() = picture->cell.width;
        addKey(entry, "height").append_child("integer").text() = picture->cell.height;
    }
    return list.text();
}

}  // namespace assetc
