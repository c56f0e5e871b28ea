/*
 * Builds a parcel button with a random wrapping, drops it down the screen, and on unwrapping swaps
 * the wrapping for the prize picture and plays a closing flourish.
 */
#include "minigames/gifts/christmasItem.h"

#include "core/Chance.h"
#include "minigames/gifts/GiftCatch.h"

namespace {

constexpr int kWrappings = 5;

Ref<Sprite> anyWrapping() {
    return Sprite::named(fmt::format("christmas/gift{}.png", gameRandom().below(kWrappings) + 1));
}

// A peak of 2 and a last of 0.5 scale through 2, 1.7 and 0.5 before hiding.
Action flourish(float peak, float last) {
    return sequence(scaleTo(0.2f, peak), scaleTo(0.2f, peak - 0.3f), wait(0.3f), scaleTo(0.2f, last), hide());
}

}  // namespace

christmasItem::christmasItem(std::string key, Callback callback)
    : MenuItem(anyWrapping(), std::move(callback)), mapKey(std::move(key)) {}

Ref<christmasItem> christmasItem::createWithMatchID(std::string key, Callback callback) {
    return make<christmasItem>(std::move(key), std::move(callback));
}

void christmasItem::fall() {
    setScale(0.1f);
    run(together(moveTo(1, {position().x, -100}), scaleTo(0.5f, 1)));
}

void christmasItem::unwrap() {
    setNormalPicture(Sprite::named(GiftCatch::caughtPicture(mapKey)));
    // The fall must stop before the flourish starts: called later, stopActions would end the
    // flourish as well.
    stopActions();
    setEnabled(false);
    if (GiftCatch::isPiece(mapKey)) {
        setScale(0.3f);
        run(flourish(1, 0.2f));
    } else {
        run(flourish(2, 0.5f));
    }
}
