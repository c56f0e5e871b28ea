// The battle, the tile game, the June cards and the December parcels.

#include "pilots/MinigamePilots.h"

#include <algorithm>

#include "driver/Flight.h"
#include "minigames/cards/FlopCard.h"
#include "minigames/gifts/christmasItem.h"
#include "minigames/link/LinkLookItem.h"

namespace {

/// About as fast as a person finds the next pair, so that the game pays what it would pay them.
constexpr float kSecondsPerTilePair = 1.2f;

// Throws instead of returning null, so callers can use the result at once. The reference is to a
// node in the running game, so it must not be kept once that node is gone.
const Node& requirePicture(std::string_view picture) {
    const std::vector<Node*> nodes = findPictures(picture);
    if (nodes.empty()) throw Stuck(fmt::format("{} is not to be seen on {}", picture, screenName()));
    return *nodes.front();
}

// A sweep is dealt with first, because strikeOver does its own waiting and ends with the tap. The
// rules and the coin pop-up go away with a tap in the middle; at any other moment the pilot leaves
// the game alone.
void flyBattle(Driver& driver, Flight&) {
    if (isSwordSweeping()) return strikeOver(driver, "explore_bg_5.png");
    if (seesPicture("explore_explain.png") || seesPicture("explore_pop_title.png"))
        driver.tap(windowCentre());
}

// A dialog's button goes before the tutorial's hand, and the hand before free play. The hand is a
// child of the node to be touched, hence the tap on its parent. Only a cleared pair costs waiting
// time.
void flyTiles(Driver& driver, Flight&) {
    if (driver.tryTap("button_yes.png")) return;
    if (const std::vector<Node*> hands = findPictures("img_hand.png"); !hands.empty()) {
        driver.tap(*hands.front()->parent());
    } else if (clearTilePair(driver)) {
        driver.wait(kSecondsPerTilePair);
    }
}

// The dice make about half the calls ask for a match. That only matters when a card is already up;
// with none up, either answer turns the first face-down card.
void flyCards(Driver& driver, Flight&) {
    if (seesPicture("card_pop.png")) return driver.tap(windowCentre());
    if (!driver.tryTap("btn_confirm_s.png")) flipCard(driver, driver.dice.below(2) == 0);
}

void flyParcels(Driver& driver, Flight&) {
    if (!driver.tryTap("sum_pop_2.png") && !driver.tryTap("btn_confirm.png")) catchParcel(driver);
}

const Pilot battleIntro("GameStartScene", Pilot::tapping({"explore_pop1.png"}));
const Pilot battle("playMonsterScene", flyBattle);
const Pilot tiles("linklookLayer", flyTiles);
const Pilot cards("FlopGameLayer", flyCards);
const Pilot parcels("christmasGift", flyParcels);

}  // namespace

// The search also covers hidden and masked nodes, so it is the enabled state of this button that
// tells the child's turn from the rest of the battle.
bool isSwordSweeping() {
    return std::ranges::any_of(findAll<MenuItem>(), [](const MenuItem* item) {
        return showsPicture(*item, "explore_bg_4.png") && item->isEnabled();
    });
}

void strikeOver(Driver& driver, std::string_view zonePicture) {
    driver.waitUntil(isSwordSweeping, "the child's turn");
    const Rect zone = requirePicture(zonePicture).worldBox();
    const Node& sword = requirePicture("explore_accatck.png");
    // The zone's box is measured once, while the sword is a reference whose position is read again
    // at each check. The zone therefore has to stand still during the wait. A sword exactly on an
    // edge does not count as inside.
    driver.waitUntil([&] { return sword.position().x > zone.x && sword.position().x < zone.right(); },
                     "the sword to reach its zone");
    driver.tap(windowCentre());
}

bool clearTilePair(Driver& driver) {
    std::vector<LinkLookItem*> inPlay = findAll<LinkLookItem>();
    std::erase_if(inPlay, [](const LinkLookItem* tile) { return !tile->isEnabled(); });
    // Every place on the board starts as empty and only enabled tiles are entered, so a disabled
    // tile leaves a gap for the path search. A tile whose order is outside the board makes at()
    // throw.
    std::vector<int> kinds(LinkBoard::kOrders, LinkBoard::kEmpty);
    for (const LinkLookItem* tile : inPlay) kinds.at(tile->getMapOrder()) = tile->getSpriteID();

    const LinkBoard board(kinds);
    for (const LinkLookItem* first : inPlay) {
        for (const LinkLookItem* second : inPlay) {
            // A first tile drawn below full size is passed over, whatever its partner.
            if (first->scale() < 1 || !board.canClearTwo(first->getMapPosition(), second->getMapPosition())) {
                continue;
            }
            driver.tap(*first);
            driver.tap(*second);
            // The board is a snapshot from before the taps, so the search must stop here; a
            // further pair needs a new call.
            return true;
        }
    }
    return false;
}

void flipCard(Driver& driver, bool matching) {
    const std::vector<FlopCard*> table = findAll<FlopCard>();
    const auto faceUp = std::ranges::find_if(table, &FlopCard::isOpened);
    // With a card of kind 3 up, matching picks the first face-down card of kind 3, and not
    // matching the first of any other kind. If no card fits, nothing is tapped and the caller is
    // not told.
    const auto wanted = std::ranges::find_if(table, [&](const FlopCard* card) {
        return !card->isOpened() &&
               (faceUp == table.end() || (card->face.kind == (*faceUp)->face.kind) == matching);
    });
    if (wanted != table.end()) driver.tap((*wanted)->toWorld({}));
}

bool catchParcel(Driver& driver) {
    for (const MenuItem* item : reachableButtons()) {
        // Other buttons within reach are skipped, and so are parcels still drawn below full size.
        if (!dynamic_cast<const christmasItem*>(item) || item->scale() < 1) continue;
        driver.tap(*item);
        return true;
    }
    return false;
}
