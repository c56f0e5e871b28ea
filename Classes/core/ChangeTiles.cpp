#include "core/ChangeTiles.h"

#include "core/Attributes.h"
#include "core/Digits.h"
#include "core/GameManager.h"
#include "core/Resources.h"

namespace {

constexpr Rect kTileArea{0, 0, 304, 80};
constexpr int kColumnBottom = 328;
constexpr int kPitch = 96;
constexpr int kTileZ = 4;
constexpr float kBeat = 0.1f;
constexpr float kStay = 1.2f;

Action floatAway(int row) {
    return sequence(wait(row * kBeat), together(fadeIn(kBeat), scaleTo(kBeat, 1)), wait(kStay),
                    moveBy(kBeat, KaPoint::spIOS2(0, kPitch)), call(GameManager::actionCallF1));
}

}  // namespace

Ref<Sprite> makeChangeTile(std::string_view key, int change) {
    auto tile = Sprite::fromFile("blank.png", kTileArea);
    tile->setTintsChildren(true);
    const float middle = tile->middle().y;
    Sprite* icon = tile->add(Sprite::fromFrame(attributeIcon(key, change)), {0, middle});
    icon->setAnchor(kLeft);
    const DigitFont& font = isGoodChange(key, change) ? Digits::Good : Digits::Bad;
    tile->add(digits(saturatingAbs(change), font, kLeft), {icon->width(), middle});
    return tile;
}

std::vector<Action> showChangeTiles(const TextDict& changes, Node& parent, bool withCoins, int columnX) {
    std::vector<Action> actions;
    for (const std::string& key : attributeNames().keys()) {
        const int change = changes.integer(key);
        if (change == 0 || (key == kCoins && !withCoins)) continue;
        const int row = static_cast<int>(actions.size());
        const Point position = KaPoint::spIOS1(columnX, kColumnBottom + kPitch * row);
        Sprite* tile = parent.add(makeChangeTile(key, change), position, kTileZ);
        tile->setScale(1.2f);
        tile->setOpacity(0);
        tile->run(actions.emplace_back(floatAway(row)));
    }
    return actions;
}
