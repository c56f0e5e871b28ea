/*
 * Answers what a player could see and touch on the current screen by walking the live scene and
 * the list of touch handlers. A button counts as reachable only if a touch at its centre would
 * land on it, so covered buttons are left out. The painted boxes measure what is really drawn,
 * from the pixels of a picture or the lines of a label, and then move it into world coordinates.
 * The node pointers returned belong to the scene and should not be kept while the game runs on.
 */
#include "driver/Sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/scene/Input.h"
#include "engine/sdl/BitmapFile.h"

namespace {

// Does not ask whether something else covers the node.
bool isInView(const Node& node) {
    return !node.shownBox().empty() && node.shownOpacity() > 0;
}

// Menus and edit boxes are left out, so a touch that misses a menu's items is still looked for in
// the layers after it.
bool blocksEveryTouch(const Layer& layer) {
    return layer.isTouchEnabled() && layer.swallowsTouches() && !dynamic_cast<const Menu*>(&layer) &&
           !dynamic_cast<const EditBox*>(&layer);
}

MenuItem* buttonAt(Point point) {
    for (Layer* layer : director().input().touchHandlers()) {
        // The handlers are gone through in touch order, so nothing after a blocking layer can be
        // tapped.
        if (blocksEveryTouch(*layer)) break;
        const auto* menu = dynamic_cast<Menu*>(layer);
        if (!menu || !menu->isTouchEnabled() || !menu->isEnabled() || !menu->isShown()) continue;
        if (MenuItem* item = menu->itemAt(point)) return item;
    }
    return nullptr;
}

bool isReachable(const MenuItem& item) {
    // Tests the centre alone: a button covered there is unreachable even if its edges are free.
    return !director().isChangingScene() && !item.shownBox().empty() && buttonAt(touchPoint(item)) == &item;
}

/// Fainter pixels are shadow and glow, which may fall on their neighbours.
constexpr int kPaintedOpacity = 64;

const Bitmap& decoded(const Image& image) {
    // Each picture is decoded once and kept until the program ends. One that fails to load is kept
    // as an empty bitmap and not tried again.
    static std::map<std::string, Bitmap> byPath;
    auto found = byPath.find(image.path);
    if (found == byPath.end())
        found = byPath.emplace(image.path, loadBitmap(image.path).value_or(Bitmap())).first;
    return found->second;
}

/// The opaque part of a picture, in the node's own points.
Rect opaquePart(const Sprite& sprite) {
    const Picture& picture = sprite.picture();
    if (!picture.image) return {};
    const Bitmap& bitmap = decoded(*picture.image);
    // Clipped to the bitmap, so the loops never read outside it.
    const Rect area = picture.area.intersection({{}, Size(bitmap.width, bitmap.height)});
    // The edges start inside out, so the first painted pixel sets all four, and `right` stays
    // below `left` if there is none.
    int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            if (bitmap.at(x, y).a < kPaintedOpacity) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {};
    const float across = sprite.width() / area.width;
    const float down = sprite.height() / area.height;
    // Bitmap rows run down while the node's y runs up: in an area of rows 0 to 99, a lowest
    // painted row of 89 leaves 100 - 89 - 1 = 10 rows beneath. The edges are inclusive, so columns
    // 10 to 29 are 29 + 1 - 10 = 20 wide.
    return {(left - area.x) * across, (area.top() - bottom - 1) * down, (right + 1 - left) * across,
            (bottom + 1 - top) * down};
}

/// The lines of a label, in its own points.
Rect linesPart(const Label& label) {
    // Turns an alignment of 0, 1 or 2 into 0, 0.5 or 1, the share of the spare room that goes
    // before the text.
    const auto share = [](auto alignment) { return static_cast<float>(alignment) / 2; };
    const Size text = label.textSize();
    // In a label 40 high, text 20 high with a share of 0.5 has its top at 30 and its foot at 10.
    const float top = label.height() - (label.height() - text.height) * share(label.style().verticalAlign);
    const float along = share(label.style().align);
    return {(label.width() - text.width) * along, top - text.height, text.width, text.height};
}

}  // namespace

std::string screenName() {
    const Scene* scene = director().scene();
    if (!scene || scene->children().empty()) return "";
    const Node& layer = *scene->children().front();
    // The demangled name is allocated with `malloc`, so it must go back through `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), &std::free);
    return name.get();
}

bool showsPicture(const Node& node, std::string_view picture) {
    const std::string name = node.pictureName();
    // The match must begin at a folder boundary: "ok.png" fits "ui/ok.png" but not "ui/book.png".
    return name.ends_with(picture) &&
           (name.size() == picture.size() || name[name.size() - picture.size() - 1] == '/');
}

std::vector<Node*> findPictures(std::string_view picture) {
    std::vector<Node*> nodes = findAll<Node>();
    std::erase_if(nodes, [&](Node* node) {
        // Buttons are left out; `findButton` looks for those.
        return !showsPicture(*node, picture) || !isInView(*node) || dynamic_cast<MenuItem*>(node);
    });
    return nodes;
}

bool seesPicture(std::string_view picture) {
    return !findPictures(picture).empty();
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Node* node : findAll<Node>()) {
        if (!isInView(*node)) continue;
        if (const auto* label = dynamic_cast<const Label*>(node)) texts.push_back(label->text());
        if (const auto* digits = dynamic_cast<const DigitLabel*>(node)) texts.push_back(digits->text());
    }
    return texts;
}

// Searches each label by itself, so a phrase split over two labels is not found.
bool seesText(std::string_view text) {
    return std::ranges::any_of(visibleTexts(),
                               [&](const std::string& seen) { return seen.find(text) != seen.npos; });
}

std::vector<MenuItem*> reachableButtons() {
    std::vector<MenuItem*> buttons = findAll<MenuItem>();
    std::erase_if(buttons, [](const MenuItem* item) { return !isReachable(*item); });
    return buttons;
}

MenuItem* findButton(std::string_view picture, int nth) {
    for (MenuItem* item : findAll<MenuItem>()) {
        // The count goes down only for a button that matches and is reachable, so hidden ones do
        // not shift `nth`.
        if (showsPicture(*item, picture) && isReachable(*item) && nth-- == 0) return item;
    }
    return nullptr;
}

Rect paintedBox(const Node& node) {
    Rect part;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) part = opaquePart(*sprite);
    if (const auto* label = dynamic_cast<const Label*>(&node)) part = linesPart(*label);
    if (dynamic_cast<const DigitLabel*>(&node)) part = {{}, node.size()};
    // Nodes of other kinds paint nothing themselves and give an empty box.
    return part.empty() ? Rect() : node.worldTransform().apply(part);
}

Rect paintedTreeBox(const Node& node) {
    Rect painted = paintedBox(node);
    for (const auto& child : node.children()) {
        // Skips everything below a hidden child as well.
        if (!child->isVisible()) continue;
        const Rect below = paintedTreeBox(*child);
        if (below.empty()) continue;
        // An empty box must not be joined, or its corner at the origin would stretch the result.
        if (painted.empty()) {
            painted = below;
            continue;
        }
        const Point corner{std::min(painted.x, below.x), std::min(painted.y, below.y)};
        // Boxes 20 by 20 at (10, 10) and 10 by 10 at (25, 5) join into one 25 by 25 at (10, 5).
        painted = {corner, Size(std::max(painted.right(), below.right()) - corner.x,
                                std::max(painted.top(), below.top()) - corner.y)};
    }
    return painted;
}

Point touchPoint(const Node& node) {
    return node.shownBox().centre();
}

// The first handler that blocks every touch, or null; a menu in front of it is passed over.
Layer* frontLayer() {
    const auto& handlers = director().input().touchHandlers();
    const auto front =
        std::ranges::find_if(handlers, [](const Layer* layer) { return blocksEveryTouch(*layer); });
    return front == handlers.end() ? nullptr : *front;
}
