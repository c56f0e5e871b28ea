#include <algorithm>

#include "avatar/PlayerSprite.h"
#include "avatar/WardrobeLists.h"
#include "pilots/WardrobePilot.h"
#include "tour/Tour.h"
#include "wardrobe/Exchange.h"

namespace {

/// What the child of the loaded game is offered in that way.
TextList offered(std::string_view slot, Offer offer) {
    return WardrobeLists(Driver::player().getAgeGroup()).items(slot, offer);
}

/// Gives the child of the save being prepared at least what the first wings offered to it ask, which differ
/// with its age and sex.
void affordFirstWings(Player& player) {
    GameManager& manager = *GameManager::shareGameManager();
    manager.loadChildTables();
    const TextList wings = WardrobeLists(player.getAgeGroup()).items(OutfitSlot::Wing, Offer::Wings);
    const auto cost = exchangeCost(manager, OutfitSlot::Wing, toInt(wings.text(0)));
    for (const Payment& payment : cost.value_or(std::vector<Payment>())) {
        if (payment.key == kCoins) {
            player.gold = std::max(player.gold, payment.needed);
        } else {
            player.FeathersDict.set(payment.key, std::max(payment.held, payment.needed));
        }
    }
}

void visitShelves(Driver& driver) {
    comeHome(driver, [](Player& player) {
        player.gold = 1000;
        player.PieceDict.set("piece_51", 4);
        player.FeathersDict.set(Feather::White, 12);
        player.FeathersDict.set(Feather::Blue, 3);
        affordFirstWings(player);
    });
    openShelf(driver, WardrobeCategory::Clothes);
    driver.shot("wardrobe-clothes");
    const TextList forCoins = offered(OutfitSlot::Clothes, Offer::Normal);
    tapItem(driver, toInt(forCoins.text(forCoins.size() - 1)));
    shootAfter(driver, 2, "wardrobe-buy");
    tapAndShoot(driver, "btn_confirm_s.png", "wardrobe-short");
    driver.tap("button_gotit.png");
    driver.tap("btn_cancel_s.png");
    tapItem(driver, toInt(offered(OutfitSlot::Clothes, Offer::Piece).text(0)));
    // While the try-on shows what the item would bring.
    shootAfter(driver, 0.6f, "wardrobe-scraps");
    driver.back();

    for (const auto& [category, name] : {std::pair{WardrobeCategory::Hair, "wardrobe-hair"},
                                         {WardrobeCategory::Eyes, "wardrobe-eyes"},
                                         {WardrobeCategory::HeadDress, "wardrobe-head-dresses"}}) {
        openShelf(driver, category);
        driver.shot(name);
        driver.back();
    }

    openShelf(driver, WardrobeCategory::Wings);
    tapItem(driver, toInt(offered(OutfitSlot::Wing, Offer::Wings).text(0)));
    shootAfter(driver, 3, "wardrobe-feathers");
    driver.tap("btn_change.png");
    shootAfter(driver, 4, "wardrobe-wings");
}

/// The child with its age group's first wings on the hub, then each of those wings on the try-on screen.
void showWings(Driver& driver) {
    comeHome(driver, [](Player& player) {
        const TextList wings = WardrobeLists(player.getAgeGroup()).items(OutfitSlot::Wing, Offer::Wings);
        for (const std::string& wing : wings) player.ownedClothes().addOnce(wing);
        player.nowDressingDict.set(OutfitSlot::Wing, wings.text(0));
    });
    shootAfter(driver, 1, "wings-hub");
    openShelf(driver, WardrobeCategory::Wings);
    // The first is worn, and a tap on what is worn takes it off: it comes last.
    TextList wings = offered(OutfitSlot::Wing, Offer::Wings);
    std::ranges::rotate(wings, wings.begin() + 1);
    for (const std::string& wing : wings) {
        tapItem(driver, toInt(wing));
        shootAfter(driver, 1, "wings-" + wing);
    }
}

/// Shows each item that fits the child on a doll of its own, a screenful at a time.
void tryEverythingOn(Driver& driver, const std::string& child) {
    constexpr int kColumns = 4;
    constexpr int kRows = 4;
    constexpr float kScale = 0.29f;
    const Size cell{windowSize().width / kColumns, windowSize().height / kRows};
    const WardrobeLists lists(Driver::player().getAgeGroup());

    std::vector<std::pair<const char*, int>> items;
    for (const char* slot : {OutfitSlot::Clothes, OutfitSlot::HeadDress, OutfitSlot::Wing,
                             OutfitSlot::HairTop, OutfitSlot::HairBack}) {
        for (const Offer offer : {Offer::Normal, Offer::Piece, Offer::Wings, Offer::Iap}) {
            for (const std::string& item : lists.items(slot, offer)) items.emplace_back(slot, toInt(item));
        }
    }
    const int count = static_cast<int>(items.size());
    for (int first = 0; first < count; first += kColumns * kRows) {
        const auto room = make<Scene>();
        room->add(Sprite::named("bg_general.png"), windowCentre());
        for (int place = 0; place < std::min(kColumns * kRows, count - first); ++place) {
            const int column = place % kColumns;
            const int row = place / kColumns;
            const Point spot{(column + 0.5f) * cell.width, windowSize().height - (row + 0.55f) * cell.height};
            PlayerSprite* doll = room->add(PlayerSprite::ofChild(Emote::Smile, false), spot);
            doll->setScale(kScale);
            doll->setPartWithID(items[first + place].first, items[first + place].second);
        }
        driver.host().show(room);
        driver.shot(fmt::format("fitting-{}-{:03}", child, first));
    }
}

const TourLeg wardrobe("wardrobe", visitShelves);
const TourLeg wardrobeWings("wardrobe-wings", showWings);

const TourLeg fitting("fitting", [](Driver& driver) {
    for (const int sex : {kFemale, kMale}) {
        for (const int age : {12, 14}) {
            driver.continueWith([=](Player& player) {
                player.childSex = sex;
                player.age = age;
            });
            driver.waitForScreen("MainLayer");
            tryEverythingOn(driver, fmt::format("{}{}", sex == kMale ? "boy" : "girl", age));
        }
    }
});

}  // namespace
