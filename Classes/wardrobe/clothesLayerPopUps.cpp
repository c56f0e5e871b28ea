// The wardrobe's pop-ups: buying for coins, and exchanging pieces or feathers.

#include <algorithm>

#include "core/ChangeTiles.h"
#include "wardrobe/clothesLayer.h"
#include "widgets/Labels.h"

namespace {

// An item's pop-up stays open beneath a message, so kMessage has to be the higher of the two.
enum Depth { kItemPopUp = 100, kMessage = 200 };

constexpr Point kCancelButton{104, 64};
constexpr Point kConfirmButton{264, 64};
constexpr Colour kGreyed{166, 166, 166};
/// The exchange pop-up's picture leaves this much clear above its frame.
constexpr float kClearAboveFrame = 52;
/// Between the frame and the row of what the item would bring.
constexpr float kTileRowGap = 4;

// Only the held count can change font: addProgress draws the needed amount in Digits::Count
// whatever the payment.
const DigitFont& fontFor(const Payment& payment) {
    return payment.isShort() ? Digits::CountAlert : Digits::Count;
}

/// The row of tiles on the top edge of a pop-up's panel as it stands once open, clear of the list on the
/// right.
TileLayout rowAbove(const Sprite& panel) {
    // The panel is placed by its centre, so half its size is taken off to reach the bottom-left
    // corner that tileRowOn is given.
    const Point corner = panel.position() - Point(panel.width() / 2, panel.height() / 2);
    return tileRowOn(corner.x, corner.y + panel.height() - kClearAboveFrame + kTileRowGap);
}

/// "held:needed", with the colon starting at `colon`.
void addProgress(Node& panel, const Payment& payment, Point colon) {
    // The held count is right-aligned and the rest left-aligned on the same point, so the two
    // halves meet at the colon however many digits each has.
    panel.add(digits(payment.held, fontFor(payment), kRight), colon);
    panel.add(digits(fmt::format(":{}", payment.needed), Digits::Count, kLeft), colon);
}

// One row for each payment, 40 apart going down from 242, so three payments stand at 242, 202 and
// 162. Coins show just the price, while other payments show held against needed.
void describeWings(Node& panel, const std::string& name, const std::vector<Payment>& cost) {
    int y = 242;
    for (const Payment& payment : cost) {
        panel.add(Sprite::fromFile(fmt::format("piece/wing_{}_s.png", payment.key)), {188, y});
        if (payment.key == kCoins) {
            panel.add(digits(payment.needed, fontFor(payment), kLeft), {208, y});
        } else {
            addProgress(panel, payment, {262, y});
        }
        y -= 40;
    }
    panel.add(boldLabel(name, 22, Colours::Cream, {95, 200}, Align::Centre, VerticalAlign::Centre),
              {96, 132});
}

// There are two pictures for the pieces: a cost of exactly 10 takes the first, and any other
// number takes the second.
void describePieces(Node& panel, const std::string& name, const Payment& pieces) {
    addProgress(panel, pieces, {188, 196});
    panel.add(Sprite::fromFile(KaPoint::LP(pieces.needed == 10 ? "object_sp_10.png" : "object_sp_20.png")),
              {188, 130});
    panel.add(boldLabel(name, 26, Colours::Cream), {203, 246});
}

}  // namespace

// Sets buyPopup, which the callers need before they add their own confirm or exchange button and
// which closeItemPopUp later removes. The panel is moved from the middle, where PopUp puts it,
// before anything measures its place.
Sprite* clothesLayer::openItemPopUp(const std::string& picture, const std::string& cancelButton) {
    buyPopup = add(make<PopUp>(picture), kItemPopUp);
    buyPopup->panel->setPosition(KaPoint::spIOS1(218, 328));
    buyPopup->addButton(cancelButton, kCancelButton, [this] { alertFunctionCancel(); });
    return buyPopup->panel;
}

void clothesLayer::closeItemPopUp() {
    buyPopup->remove();
    buyPopup = nullptr;
}

// The avatar may still show an item that functionPiecesAlert put on it for trying, so it is
// refreshed when the offer is turned down.
void clothesLayer::alertFunctionCancel() {
    click();
    closeItemPopUp();
    avatar->refreshPlayer();
}

// The confirm callback holds the shelf button by reference, so that button has to outlive the
// pop-up.
void clothesLayer::showAlertWithBuy(clothMenuItem& button) {
    const TextDict row = gameManager->readFromReward(button.getID());
    Sprite* panel = openItemPopUp(KaPoint::LP("object_pop1.png"), "btn_cancel_s.png");
    panel->add(digits(row.text(kCoins), Digits::Count), {180, 172});
    panel->add(anchored(boldLabel(row.text("name"), 26, Colours::Cream), kLeft), {132, 132});
    buyPopup->addButton("btn_confirm_s.png", kConfirmButton, [this, &button] { alertFunctionBuy(button); });
}

void clothesLayer::alertFunctionBuy(clothMenuItem& button) {
    const int coins = gameManager->readFromReward(button.getID()).integer(kCoins);
    // A cost is a negative number in the reward row: for -300 the player needs at least 300 gold,
    // and addGold(-300) then takes it. Exactly 300 is enough.
    if (player->gold < saturatingAbs(coins)) {
        const auto functionquitmask = [this] { click(); };
        add(PopUp::withText("not enough coins", functionquitmask), kMessage);
        // Nothing has been charged or marked yet, and the item's pop-up stays open under the
        // message.
        return;
    }
    // The mission mark and the gold are changed before acquire, because wear, which it calls,
    // saves.
    player->missionDict.set("buycloth", 1);
    player->addGold(coins);
    acquire(button);
}

void clothesLayer::functionPiecesAlert(clothMenuItem& button) {
    const auto cost = exchangeCost(*gameManager, button.gettype(), button.getID());
    // Without a cost there is nothing to offer, so the avatar is left as it was and no pop-up
    // opens.
    if (!cost) return;
    avatar->setPartWithID(button.gettype(), button.getID());
    showAlertWithPieces(button, *cost);
    // Comes after showAlertWithPieces, since the tile row is laid out from the panel of the pop-up
    // opened there.
    gameManager->tryChangePropertise(button.getID(), rowAbove(*buyPopup->panel));
}

// For any shelf but the wings the cost must hold at least one payment, as its first is read
// unchecked. The exchange callback keeps its own copy of the cost, because the caller's is gone by
// the time the button is tapped.
void clothesLayer::showAlertWithPieces(clothMenuItem& button, const std::vector<Payment>& cost) {
    Sprite* panel = openItemPopUp("piece/object_pop2.png", "btn_back.png");
    panel->add(Sprite::fromFile(iconOf(category, button.getID())), {92, 204});
    const std::string name = gameManager->readFromReward(button.getID()).text("name");
    if (category == WardrobeCategory::Wings) {
        describeWings(*panel, name, cost);
    } else {
        describePieces(*panel, name, cost.front());
    }
    MenuItem* exchange =
        buyPopup->addButton(KaPoint::LP("piece/btn_change.png"), kConfirmButton, [this, &button, cost] {
            category == WardrobeCategory::Wings ? alerFucntctionWingsBuy(button, cost)
                                                : alerFucntctionPieceBuy(button);
        });
    // One short payment is enough to disable the exchange. This is the only check of what the
    // player holds, as neither exchange function tests it again.
    if (std::ranges::any_of(cost, &Payment::isShort)) {
        exchange->setEnabled(false);
        exchange->setColour(kGreyed);
    }
}

void clothesLayer::alerFucntctionWingsBuy(clothMenuItem& button, const std::vector<Payment>& cost) {
    pay(*player, cost);
    acquire(button);
}

// The common end of buying and exchanging, reached once any price has been taken. The item is
// recorded as owned before wear saves, and addOnce keeps it from being listed twice. The pop-up
// closes last, because the tap being handled came from one of its buttons.
void clothesLayer::acquire(clothMenuItem& button) {
    player->ownedClothes().addOnce(button.getID());
    wear(button.gettype(), button.getID());
    button.setLocked(true);
    button.removeLock();
    showBadge(button);
    closeItemPopUp();
}
