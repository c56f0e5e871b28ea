/*
 * Shows attribute changes as tiles that appear one after another, stay a while and float away. A
 * layout gives the first tile's place, the step to the next and the scale; the display function
 * walks the known attribute names, makes a tile for each change and starts its animation.
 */
#include "core/ChangeTiles.h"

#include "core/Attributes.h"
#include "core/Digits.h"
#include "core/GameManager.h"
#include "core/Resources.h"

namespace {

constexpr Rect kTileArea{0, 0, 304, 80};
constexpr int kColumnX = 360;
constexpr int kColumnBottom = 328;
constexpr int kPitch = 96;
/// A tile comes in larger than it stays.
constexpr float kArrivingScale = 1.2f;
/// A row's tiles are smaller, so that two stand side by side on a pop-up. The step is one tile's icon and two
/// digits, and the room between two tiles.
constexpr float kRowScale = 0.85f;
constexpr float kRowStep = 190;
constexpr int kTileZ = 4;
constexpr float kBeat = 0.1f;
constexpr float kStay = 1.2f;

// Each row starts 0.1 s after the one before. Row 2 waits 0.2 s, arrives in 0.1 s, stays 1.2 s and
// moves up for 0.1 s, so its final callback comes at about 1.6 s.
Action floatAway(int row, float scale) {
    return sequence(wait(row * kBeat), together(fadeIn(kBeat), scaleTo(kBeat, scale)), wait(kStay),
                    moveBy(kBeat, KaPoint::spIOS2(0, kPitch)), call(GameManager::actionCallF1));
}

}  // namespace

TileLayout changeColumn() {
    return {KaPoint::spIOS1(kColumnX, kColumnBottom), KaPoint::spIOS1(0, kPitch)};
}

// Tiles are placed by their centre, so half the scaled size is added: (152, 40) * 0.85 moves the
// first centre by (129.2, 34) from the given corner.
TileLayout tileRowOn(float left, float floor) {
    const Point middle{kTileArea.width / 2, kTileArea.height / 2};
    return {Point(left, floor) + middle * kRowScale, {kRowStep, 0}, kRowScale};
}

Ref<Sprite> makeChangeTile(std::string_view key, int change) {
    auto tile = Sprite::fromFile("blank.png", kTileArea);
    tile->setTintsChildren(true);
    const float middle = tile->middle().y;
    Sprite* icon = tile->add(Sprite::fromFrame(attributeIcon(key, change)), {0, middle});
    icon->setAnchor(kLeft);
    // The icon follows the direction and the digits follow the benefit: more tiredness shows the
    // rising icon with the font for bad changes.
    const DigitFont& font = isGoodChange(key, change) ? Digits::Good : Digits::Bad;
    // The number has no sign, and the saturating form keeps the lowest integer from overflowing.
    tile->add(digits(saturatingAbs(change), font, kLeft), {icon->width(), middle});
    return tile;
}

std::vector<Action> showChangeTiles(const TextDict& changes, Node& parent, bool withCoins,
                                    const TileLayout& layout) {
    std::vector<Action> actions;
    for (const std::string& key : attributeNames().keys()) {
        const int change = changes.integer(key);
        if (change == 0 || (key == kCoins && !withCoins)) continue;
        // Counts the tiles made so far, so skipped attributes leave no gap in place or time.
        const int row = static_cast<int>(actions.size());
        Sprite* tile = parent.add(makeChangeTile(key, change), layout.first + layout.step * row, kTileZ);
        tile->setScale(layout.scale * kArrivingScale);
        // Hidden until its turn, since the animation begins with a wait.
        tile->setOpacity(0);
        tile->run(actions.emplace_back(floatAway(row, layout.scale)));
    }
    // One action per tile in display order; empty if nothing changed.
    return actions;
}
