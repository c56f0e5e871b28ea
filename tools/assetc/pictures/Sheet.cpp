/*
 * Deals the frames of one sheet to pages, finds a place for each and lists the places by frame
 * name. The constructor works in a fixed order: it refuses repeated names, fills pages by area,
 * then packs each page as a whole. The pages point to the pictures, which must outlive the sheet,
 * and propertyList needs at least one page, so at least one picture.
 */
#include "pictures/Sheet.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "text/PropertyList.h"

namespace assetc {
namespace {

// Added on all four sides of a frame, so neighbours lie at least 4 pixels apart and a frame at
// least 2 from the page's edge.
constexpr int kPadding = 2;
constexpr int kLargestSide = 8192;
constexpr int kSideStep = 64;
/// A larger frame has a page to itself.
constexpr double kPageArea = 512 * 512;

double areaOf(const Picture& picture) {
    return double(picture.cell.width) * picture.cell.height;
}

// The property list knows a frame by its name alone, so two frames of one name would share a key.
void checkNames(const std::vector<const Picture*>& pictures) {
    std::map<std::string, Place> places;
    for (const Picture* picture : pictures) {
        const auto [first, isNew] = places.try_emplace(picture->name, picture->place);
        if (!isNew) {
            throw SourceError(picture->place, fmt::format("{} is already made at {}", picture->fullName(),
                                                          first->second.text()));
        }
    }
}

// Tries a square of this side. If it is too small, the page is left as it was and pack can try the
// next.
bool packInto(int side, Sheet::Page& page) {
    std::vector<stbrp_rect> boxes;
    for (const Sheet::Frame& frame : page.frames) {
        boxes.push_back(
            {.w = frame.picture->cell.width + 2 * kPadding, .h = frame.picture->cell.height + 2 * kPadding});
    }
    std::vector<stbrp_node> nodes(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    if (!stbrp_pack_rects(&packer, boxes.data(), int(boxes.size()))) return false;

    // The packer hands the boxes back in their first order, so box i belongs to frame i. The page
    // shrinks to what is used: a lone frame of 100 by 50 has a box of 104 by 54, first fits at
    // side 128, and gives a page of 104 by 54 with the frame at 2, 2.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        page.frames[i].x = boxes[i].x + kPadding;
        page.frames[i].y = boxes[i].y + kPadding;
        page.size = {std::max(page.size.width, boxes[i].x + boxes[i].w),
                     std::max(page.size.height, boxes[i].y + boxes[i].h)};
    }
    return true;
}

void pack(Sheet::Page& page) {
    for (int side = kSideStep; side <= kLargestSide; side += kSideStep) {
        if (packInto(side, page)) return;
    }
    const Picture& first = *page.frames.front().picture;
    throw SourceError(first.place,
                      fmt::format("the sheet {0} does not fit in {1}x{1}", first.sheet, kLargestSide));
}

void addTexture(pugi::xml_node dictionary, const Sheet::Page& page) {
    addKey(dictionary, "texture").append_child("string").text() = fs::path(page.file).filename().c_str();
}

}  // namespace

Sheet::Sheet(const std::vector<const Picture*>& pictures) {
    checkNames(pictures);
    double room = 0;
    for (const Picture* picture : pictures) {
        // The room starts at 512 * 512 = 262144. Of two frames of 400 by 400, the first leaves
        // 102144, so the second, at 160000, opens another page. A frame above the limit makes the
        // room negative, which sends the next one to a new page as well.
        if (pages.empty() || areaOf(*picture) > room) {
            // The first page has no number and the second is 2, as in menu.png and menu.2.png.
            const std::string number = pages.empty() ? "" : fmt::format(".{}", pages.size() + 1);
            pages.push_back({picture->sheet + number + ".png"});
            room = kPageArea;
        }
        pages.back().frames.push_back({picture});
        room -= areaOf(*picture);
    }
    for (Page& page : pages) pack(page);
}

std::string Sheet::propertyList() const {
    PropertyList list;
    const pugi::xml_node root = list.top().append_child("dict");
    // The root names the first page's texture; frames on later pages name their own.
    addTexture(root, pages.front());
    const pugi::xml_node byName = addKey(root, "frames").append_child("dict");
    for (const Page& page : pages) {
        for (const auto& [picture, x, y] : page.frames) {
            const pugi::xml_node entry = addKey(byName, picture->name).append_child("dict");
            if (&page != &pages.front()) addTexture(entry, page);
            addKey(entry, "x").append_child("integer").text() = x;
            addKey(entry, "y").append_child("integer").text() = y;
            addKey(entry, "width").append_child("integer").text() = picture->cell.width;
            addKey(entry, "height").append_child("integer").text() = picture->cell.height;
        }
    }
    return list.text();
}

}  // namespace assetc
