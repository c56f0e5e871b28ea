/*
 * Shows the player's figures and friendships on one large board, which is itself a button.
 * Portrait, attributes, hearts and covers are all hung on statusBoard, so addBoard has to run
 * before the other steps of init. Everything is drawn once from the player's data and is not
 * refreshed while the screen is open. Besides drawing, it writes in one case: full affections are
 * set to their limit and saved.
 */
#include "month/StateLayer.h"

#include <algorithm>

#include "core/Resources.h"
#include "core/Screens.h"
#include "month/Hints.h"
#include "shop/Purchases.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

constexpr int kTutorialEvent = 1;
constexpr int kTutorialZ = 10;
constexpr int kTapsForGiftCode = 15;
constexpr int kFullBar = 999;
constexpr int kFullAffection = 10;

// Both lists stand in two columns.
constexpr const char* kFriends[] = {"man3", "man6", "man4", "man7", "man5", "man9"};
constexpr const char* kShownAttributes[] = {
    Attribute::Energy,         Attribute::Tired, Attribute::Magic, Attribute::Glamour, Attribute::Force,
    Attribute::Thoughtfulness, Attribute::Iq,    Attribute::Raise, Attribute::Popular, Attribute::Dark};
// Counted in kShownAttributes from 0: entries from this index on use the second digit picture, so
// reordering the list changes which ones do.
constexpr int kFirstGoldenAttribute = 6;

}  // namespace

bool StateLayer::init() {
    loadSharedSheets();
    setBackKeyEnabled(true);
    gameManager->screenId = ScreenId::Status;
    addBoard();
    addPortrait();
    addAttributes();
    addFriends();
    playOnce(kTutorialEvent, kTutorialZ);
    return true;
}

void StateLayer::addBoard() {
    addTips(*this);
    addBackground(*this, "bg_home.png");
    add(make<ColourLayer>(Colours::Veil));
    addWaveStrip(*this);
    Sprite* panel = add(Sprite::fromFile("bg_monthstate.png"), windowCentre());
    const auto board = plainButton(KaPoint::LP("bg_statnew.png"), [this] { functionEgg(); });
    addButton(*panel, board, {312, 428});
    // Set before the close button is added, since that button hangs on the board. The pointer does
    // not own the board, which stays alive with the panel.
    statusBoard = board;
    addButton(*statusBoard, button("button_close.png", [this] { functionBackMainLayer(); }), {570, 806});
}

void StateLayer::addPortrait() {
    statusBoard->add(boldLabel(player->name, 28), {370, 738});
    const std::string portrait = fmt::format("stat_headpic{}.png", player->getAgeGroup());
    statusBoard->add(Sprite::fromFile(gameManager->AddBoy(portrait)), {132, 676});
    statusBoard->add(digits(player->getAttack(), {"explore_num_2.png", {24, 40}}), {340, 664});
    statusBoard->add(digits(player->getDefense(), {"explore_num_3.png", {24, 40}}), {486, 664});
    statusBoard->add(digits(player->getHP(), {"explore_num_1.png", {16, 24}}), {418, 602});
}

void StateLayer::addAttributes() {
    for (int i = 0; i < std::ssize(kShownAttributes); ++i) {
        const std::string_view key = kShownAttributes[i];
        // Only the display is limited, not the stored value: 1200 shows as 999 with a full bar,
        // and a negative value as 0 with an empty one.
        const int value = std::clamp(player->attribute(key), 0, kFullBar);
        // Even entries stand on the left and odd ones on the right. For i = 7 that is x = 264 +
        // 154 = 418 and y = 536 - 40 * 3 = 416.
        const Point place{i % 2 * 264 + 154, 536 - 40 * (i / 2)};
        const DigitFont font{i < kFirstGoldenAttribute ? "number_stat1.png" : "number_stat3.png", {16, 24}};
        statusBoard->add(digits(value, font, kRight), place);
        const auto bar = Sprite::fromFrame(key == Attribute::Tired ? "img_stat_pl.png" : "img_stat.png");
        // Anchored at its left edge and scaled only in width, so the bar grows to the right: a
        // value of 333 fills a third.
        statusBoard->add(anchored(bar, kLeft), place + Point(6, 0))
            ->setScale(static_cast<float>(value) / kFullBar, 1);
    }
}

void StateLayer::addFriends() {
    friendMenu = statusBoard->add(ChoseOnlyMenu::create());
    for (int place = 0; place < std::ssize(kFriends); ++place) {
        const char* key = kFriends[place];
        // Anything above the limit is cut back to 10 in the profile too, so at most five hearts
        // are drawn in a row.
        if (player->affection(key) >= kFullAffection) {
            player->opinionDict.set(key, kFullAffection);
            player->saveProfile();
        }
        // Places count from 0 but tags from 1; the tag picks both the cover's picture and the
        // entry in the list of hints.
        if (player->affection(key) == 0) addUnlockCharaWithTag(place + 1);
        addHearts(place, player->affection(key));
    }
}

void StateLayer::addHearts(int place, int affection) {
    // A heart stands for two points. An affection of 5 gives two whole hearts and, as 2 * 2 + 1 ==
    // 5, a half one; 0 gives none.
    for (int heart = 0; 2 * heart < affection; ++heart) {
        const bool half = 2 * heart + 1 == affection;
        statusBoard->add(Sprite::fromFrame(half ? "stat_heart2.png" : "stat_heart.png"),
                         {place % 2 * 280 + 141 + 29 * heart, 256 - 112 * (place / 2)});
    }
}

void StateLayer::addUnlockCharaWithTag(int tag) {
    const int place = tag - 1;
    MenuItem* cover =
        friendMenu->add(button(fmt::format("bg_statcha{}.png", tag), [this, tag] { unLockConditon(tag); }),
                        {place % 2 * 280 + 146, 290 - 114 * (place / 2)});
    cover->add(make<ColourLayer>(Colour::black, Size(90, 20)), {135, 45});
}

void StateLayer::unLockConditon(int tag) {
    // The menu is reset through becameBack only when the hint is closed.
    const auto onCloseClassAlert = [this] { friendMenu->becameBack(); };
    showUnlockHint(*this, "data/LockFriends.plist", tag, onCloseClassAlert);
}

void StateLayer::functionEgg() {
    if (++eggTaps < kTapsForGiftCode) return;
    // Starts over whether or not a code may be entered now, so another try takes all fifteen taps
    // again.
    eggTaps = 0;
    // A gift code is kept as a purchase is, so it is asked for only where one could be.
    if (Purchases::mayStart()) gameManager->bridge->c2d_redeem();
}

void StateLayer::functionBackMainLayer() {
    click();
    Screens::openHub();
}

void StateLayer::keyBackClicked() {
    if (gameManager->screenId == ScreenId::Status) Screens::openHub();
}
