/*
 * Runs the wardrobe for one category: a sliding panel with a list of item buttons, beside an
 * avatar that shows each choice. A tap goes to functionPiecesAlert() for an exchange item not
 * owned yet, and otherwise to functionClosth(), which tries on, wears or takes off. What is worn
 * lives in player->nowDressingDict by slot, except the eye style, which is player->pEye and goes
 * by an empty slot name. wear() and wearEyes() keep that record, the avatar and the marks in step,
 * and save. Each way out goes through functionWearAndQuit().
 */
#include "wardrobe/clothesLayer.h"

#include "core/Screens.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"
#include "widgets/MaskLayer.h"

namespace {

enum Depth { kStrip = 1, kBackButton = 2, kList = 10, kTutorial = 100 };

constexpr int kTutorialEvent = 2;
constexpr float kSlideSeconds = 0.4f;
constexpr float kLeavingSeconds = 0.5f;
constexpr int kIconZ = 2;

constexpr Size kListView{241, 748};
/// Each item makes the list longer than the step between two buttons.
constexpr int kLengthPerItem = 128;
constexpr int kButtonStep = 120;
constexpr int kListMargin = 30;
/// How far beyond the window's edge the list waits.
constexpr int kListOffStage = 300;
/// The list keeps its place on the panel, so that a short window does not cut off its first item.
constexpr int kListAbovePanelMiddle = 77;

// The avatar enters from here and returns here on leaving; in between it stands 120 further left.
Point avatarHome() {
    return {windowCentre().x, 100};
}

Point panelOffStage() {
    // The panel hangs by its right edge, so this hides it fully as long as it is no wider than
    // half the window.
    return {1.5f * windowSize().width, windowCentre().y};
}

Point backMenuOffStage() {
    return {-windowCentre().x, 0};
}

}  // namespace

std::string clothesLayer::iconOf(int category, int item) {
    constexpr const char* kPrefixes[] = {"cloth/clothicon_", "toufa/toufaicon_", "eye/eyeicon_",
                                         "head/headdress_", "piece/wingicon_"};
    // The prefixes have to stand in the order of the categories, counted from Clothes. Item 12 of
    // Clothes gives "cloth/clothicon_12.png".
    return fmt::format("{}{}.png", kPrefixes[category - WardrobeCategory::Clothes], item);
}

bool clothesLayer::init() {
    gameManager->screenId = ScreenId::Wardrobe;
    setTouchPriority(Priority::Screen);
    setBackKeyEnabled(true);
    initBG();
    goldBar = add(goldLayer::createWithAnimationAndVisible(true, false));
    addPanel();
    initTheScrollview();
    // The event comes last, so that it is asked about a touch before the list's buttons are.
    setTouchEnabled(!playOnce(kTutorialEvent, kTutorial));
    return true;
}

void clothesLayer::initBG() {
    addBackdrop(*this, "bg_home.png", kStrip);
    avatar = add(anchored(PlayerSprite::ofChild(Emote::Smile, true), kBottom), avatarHome());
    avatar->setScale(gameManager->avatarScale);
    avatar->run(together(moveBy(kSlideSeconds, {-120, 0}), scaleTo(kSlideSeconds, 0.99f)));
}

void clothesLayer::addPanel() {
    listPanel = add(anchored(Sprite::named("bg_wardrobe.png"), kRight), panelOffStage());
    listPanel->run(moveTo(kSlideSeconds, {windowSize().width, windowCentre().y}));
    backMenu =
        addButton(*this, button("btn_back.png", [this] { allUp(); }), {80, 137}, kBackButton, Priority::List);
    backMenu->setPosition(backMenuOffStage());
    backMenu->run(moveTo(kSlideSeconds, {}));
}

void clothesLayer::initTheScrollview() {
    const TextList items = lists.listed(category);
    logDebug("now dressTag {}", wornIn(shelfSlot()));
    // Five items give a length of 640 and a content of 670; their buttons stand at 610, 490, 370,
    // 250 and 130.
    const int length = kLengthPerItem * static_cast<int>(items.size());
    itemList = add(KaScrollview::createList(kListView, length + kListMargin), kList);
    auto* itemMenu = itemList->content()->add(make<ScrollMenu>());
    for (const std::string& item : items) {
        const int row = static_cast<int>(itemButtons.size());
        itemButtons.push_back(
            itemMenu->add(makeItemButton(item), {116, length - kListMargin - kButtonStep * row}));
    }
    itemList->setAnchor(kRight);
    itemList->setPosition({windowSize().width + kListOffStage, windowCentre().y + kListAbovePanelMiddle});
    // From 300 beyond the window's edge the list moves back 276, so its right edge comes to rest
    // 24 outside the window.
    itemList->run(sequence(wait(0.2f), moveBy(kSlideSeconds, {-276, 0})));
}

Ref<clothMenuItem> clothesLayer::makeItemButton(const std::string& item) {
    const std::string slot = slotOf(item);
    const bool exchange = (category == WardrobeCategory::Clothes || category == WardrobeCategory::Wings) &&
                          lists.isExchangeItem(item);
    auto button =
        clothMenuItem::itemFromNormalSprite(slot, toInt(item), [this, item, exchange](MenuItem& tapped) {
            auto& itemButton = static_cast<clothMenuItem&>(tapped);
            // Ownership is looked up at each tap, not when the button is made, so an item gained
            // while the list is open can be worn at once.
            const bool stillToExchange = exchange && !player->ownedClothes().contains(item);
            stillToExchange ? functionPiecesAlert(itemButton) : functionClosth(itemButton);
        });
    button->add(Sprite::fromFile(iconOf(category, button->getID())), button->middle(), kIconZ);
    if (item == wornIn(slot)) button->addArrow();
    // Has to be set before showBadge(), which picks the name or the price by it. Eye styles, with
    // their empty slot, count as not for sale.
    button->setLocked(slot.empty() || exchange || player->ownedClothes().contains(item));
    if (exchange) {
        button->addNameAndUnlock();
    } else if (category != WardrobeCategory::Hair && category != WardrobeCategory::Eyes) {
        showBadge(*button);
    }
    return button;
}

std::string clothesLayer::wornIn(const std::string& slot) const {
    return slot.empty() ? stringWithInt(player->pEye) : player->nowDressingDict.text(slot);
}

std::string clothesLayer::slotOf(const std::string& item) const {
    // The hair shelf mixes two slots: an item that is not valid as a hair top is taken for a hair
    // back.
    const bool hairBack = category == WardrobeCategory::Hair && !lists.isValid(OutfitSlot::HairTop, item);
    return hairBack ? OutfitSlot::HairBack : shelfSlot();
}

std::string clothesLayer::shelfSlot() const {
    switch (category) {
        case WardrobeCategory::Clothes:
            return OutfitSlot::Clothes;
        case WardrobeCategory::Hair:
            return OutfitSlot::HairTop;
        case WardrobeCategory::HeadDress:
            return OutfitSlot::HeadDress;
        case WardrobeCategory::Wings:
            return OutfitSlot::Wing;
        default:
            return "";
    }
}

void clothesLayer::showBadge(clothMenuItem& button) const {
    const TextDict row = gameManager->readFromReward(button.getID());
    button.addGoldORString(row.integer(kCoins), row.text("name"));
}

void clothesLayer::functionClosth(clothMenuItem& button) {
    click();
    const std::string& slot = button.gettype();
    // Eyes leave first, because they have no slot in nowDressingDict for the code below to use.
    if (category == WardrobeCategory::Eyes) return wearEyes(button.getID());
    if (!button.getLocked()) {
        // Only the avatar changes here. The item is not entered in nowDressingDict, so trying it
        // on does not count as wearing it.
        avatar->setPartWithID(slot, button.getID());
        return showAlertWithBuy(button);
    }
    const bool canGoWithout = category == WardrobeCategory::HeadDress || category == WardrobeCategory::Wings;
    // Tapping the worn head dress or wings again puts 0 in the slot, which stands for nothing.
    // Clothes and hair cannot be taken off, only changed.
    const bool takesOff = canGoWithout && button.getID() == player->nowDressingDict.integer(slot);
    wear(slot, takesOff ? 0 : button.getID());
}

void clothesLayer::wearEyes(int style) {
    player->pEye = style;
    avatar->setEmote(Emote::Smile);
    avatar->blinkEye();
    // The empty kind matches the buttons of the eye styles.
    newArrowWithID(style, "");
    player->saveProfile();
}

void clothesLayer::wear(const std::string& slot, int item) {
    avatar->setPartWithID(slot, item);
    // Needs the old item, so it must run before the next line overwrites it: changing from 12 to
    // 15 passes 12 and 15, but in the other order it would pass 15 twice.
    gameManager->changePropertiesWithID(player->nowDressingDict.integer(slot), item);
    player->nowDressingDict.set(slot, item);
    newArrowWithID(item, slot);
    player->saveProfile();
}

void clothesLayer::newArrowWithID(int item, const std::string& kind) {
    for (clothMenuItem* button : itemButtons) {
        // Buttons of another slot keep their marks, so a new hair top leaves the mark on the worn
        // hair back. After taking something off, item is 0, and the old mark goes without a new
        // one as long as no button has that id.
        if (button->gettype() != kind) continue;
        if (button->getID() == item) {
            button->addArrow();
        } else if (button->getArrow()) {
            button->deletArrow();
        }
    }
}

bool clothesLayer::onTouchBegan(const Touch& touch) {
    // While the panel slides, touches are swallowed, so a tap during the entrance does not close
    // the wardrobe.
    if (listPanel->hasActions()) return true;
    // The strip at the right edge that the resting panel covers: in a window 640 wide, a panel of
    // 280 starts at x 360. A tap inside it does nothing here, while one outside leaves the
    // wardrobe.
    const Rect panel{windowSize().width - listPanel->width(), 0, listPanel->width(), listPanel->height()};
    if (panel.contains(touch.location)) return true;
    functionWearAndQuit();
    logDebug("touch began");
    return true;
}

void clothesLayer::keyBackClicked() {
    // functionWearAndQuit() changes screenId at once, so a second press during the way out does
    // nothing.
    if (gameManager->screenId == ScreenId::Wardrobe) functionWearAndQuit();
}

void clothesLayer::allUp() {
    isActiveClothesButton = true;
    functionWearAndQuit();
}

void clothesLayer::functionWearAndQuit() {
    logDebug("onwearr");
    click();
    gameManager->screenId = ScreenId::Hub;
    player->saveProfile();
    gameManager->backFromWardrobe = true;
    gameManager->hubSlideIn = true;
    avatar->run(moveTo(kSlideSeconds, avatarHome()));
    listPanel->run(moveTo(kSlideSeconds, panelOffStage()));
    backMenu->run(moveTo(kSlideSeconds, backMenuOffStage()));
    // The list is moved by a distance, not to a place, unlike the panel and the back button; 300
    // is more than the 276 it came in by.
    itemList->run(moveBy(kSlideSeconds, {kListOffStage, 0}));
    goldBar->clothesMoveOut();
    add(MaskLayer::createWithPriority(Priority::Topmost));
    // The half second outlasts the slides of 0.4 seconds, so the hub opens only after everything
    // has moved out.
    after(kLeavingSeconds, Screens::openHub);
}
