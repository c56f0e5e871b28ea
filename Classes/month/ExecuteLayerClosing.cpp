// The end of a month: its summary, and the pick of one of four gift boxes.

#include "month/ExecuteLayer.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"
#include "widgets/PopUp.h"

namespace {

// kBurst and kBoxes order the children of the gift panel. kGlow is a depth on the layer itself,
// below kOverAll, so the turning light stays behind both the present and the gift panel.
enum Depth { kBurst = 1, kBoxes = 2, kGlow = 10, kOverAll = 100 };

// A purse below this decides the verdict by itself, before energy is looked at.
constexpr int kThinPurse = 200;
/// With less energy than this to spare, the verdict is to rest.
constexpr int kHealthyMargin = 30;
constexpr float kLineScale = 0.75f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kShrunk = 0.3f;

/// One line of the summary. There are two places to a row.
void addLine(Node& plate, const std::string& key, int total, int place) {
    // Tiredness and coins each fill a whole row, so their place must be even. The others go by
    // twos: place 3 is the right column, x 288, in the second row, y 622 - 70 = 552.
    const bool ownRow = key == Attribute::Tired || key == kCoins;
    const int column = place % 2 == 0 ? 52 : 288;
    Sprite* icon = plate.add(anchored(Sprite::fromFrame(attributeIcon(key, total)), ownRow ? kCentre : kLeft),
                             {ownRow ? 106 : column, 622 - 70 * (place / 2)});
    icon->setScale(kLineScale);
    // The number is drawn without its sign, so the font has to tell a good change from a bad one.
    const DigitFont& font = isGoodChange(key, total) ? Digits::Good : Digits::Bad;
    icon->add(digits(saturatingAbs(total), font, kLeft), {icon->width(), icon->middle().y})
        ->setScale(kLineScale);
}

// The boxes stand at x 92, 212, 332 and 452. The mark of the pick uses the same places.
Point boxPosition(int box) {
    return {92 + 120 * box, 140};
}

Action pulse(float first, float second) {
    return forever(sequence(scaleTo(0.5f, first), scaleTo(0.5f, second)));
}

// Swaps the wrapping for the content's picture. Only feathers get a count, since a box gives
// several of them at once.
void reveal(MenuItem& box, const std::string& content, float countSize) {
    box.setNormalPicture(Sprite::fromFile(GiftBoxes::getpiecePic(content)));
    if (!isFeather(content)) return;
    box.add(boldLabel(fmt::format("x{}", GiftBoxes::kFeathersPerBox), countSize, Colour::black), {70, 12},
            kBoxes);
}

/// Shows what a box that was not picked would have given.
void callFuncPiecePic2(MenuItem& box, const std::string& content) {
    reveal(box, content, 26);
    // Grows back from kShrunk and then rests, while the picked box goes on pulsing.
    box.run(scaleTo(kShrinkSeconds, 1));
}

// The burst lies under the box and the label appears half a second later, when the picked box has
// already opened.
void markPicked(Node& panel, Point box) {
    Sprite* label = panel.add(Sprite::named(KaPoint::LP("sum_get.png")), {box.x, 56}, kBoxes);
    label->setOpacity(0);
    label->run(sequence(wait(0.5f), fadeIn(0.2f)));
    panel.add(Sprite::named("sum_gift_open.png"), box, kBurst)->setScale(0.58f);
}

}  // namespace

void ExecuteLayer::monthClosing() {
    logDebug("monthClosing");
    playEffect(Effect::Fanfare);
    summaryMask = add(MaskLayercolor::createWithPriority(Priority::Screen), kOverAll);
    Sprite* panel = summaryMask->add(Sprite::fromFile("bg_monthstate.png"), KaPoint::spIOS1(320, 480));
    Sprite* plate = panel->add(Sprite::fromFile(KaPoint::LP("sum_bg.png")), {312, 396});
    panel->add(Sprite::fromFrame("sum_title.png"), {panel->middle().x, 776});
    // The invisible button is as large as the panel, so a tap anywhere on the summary leads on.
    addButton(*panel, invisibleButton(panel->size(), [this] { pieceEndAnimation(); }), panel->middle());
    // The verdict is chosen before the totals below are added, so it weighs energy and tiredness
    // without them.
    panel->add(Sprite::fromFrame(verdict()), {388, 144});
    applyAndListTotals(*plate);
    panel->setScale(0.2f);
    panel->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1)));
}

// The purse comes first: 150 coins give the third picture however fit the child is. With enough
// coins, energy 100 and tiredness 75 leave 25 to spare, which is under 30 and gives the second.
const char* ExecuteLayer::verdict() const {
    if (player->gold < kThinPurse) return "sum_word_3.png";
    const int spare =
        saturatingSubtract(player->attribute(Attribute::Energy), player->attribute(Attribute::Tired));
    return spare < kHealthyMargin ? "sum_word_2.png" : "sum_word_1.png";
}

// Adds to the player's attributes as it goes, so it must run once a month. Ordinary totals are
// listed in the order of their keys, then tiredness, then coins.
void ExecuteLayer::applyAndListTotals(Node& plate) {
    const std::map<std::string, int>& totals = gameManager->monthTotals;
    int place = 0;
    int coinsTotal = gameManager->monthGameGold;
    for (const auto& [key, total] : totals) {
        if (key == kCoins) {
            coinsTotal = saturatingAdd(coinsTotal, total);  // Only shown: the coins were paid week by week.
            continue;
        }
        player->addAttribute(key, total);
        if (key != Attribute::Tired) addLine(plate, key, total, place++);
    }
    // Rounds up to a new row. Three ordinary totals use places 0 to 2, so tiredness gets place 4
    // and coins place 6.
    place += place % 2;
    if (const auto tired = totals.find(Attribute::Tired); tired != totals.end()) {
        addLine(plate, tired->first, tired->second, place);
        place += 2;
    }
    // Weekly coins and the month's game gold may cancel out, and then there is no coin line.
    if (coinsTotal != 0) addLine(plate, kCoins, coinsTotal, place);
}

void ExecuteLayer::pieceEndAnimation() {
    playEffect(Effect::Fanfare);
    weekAnimation->setVisible(false);
    // The summary and its button are children of the mask and go with it.
    summaryMask->remove();
    const auto present = plainButton(KaPoint::LP("sum_pop_1.png"), [this] { pieceChooseAnimation(); });
    popupMenu = addButton(*this, present, windowCentre(), kOverAll);
    popIn(*present);
    add(Sprite::fromFile("fx_blight.png"), windowCentre(), kGlow)->run(forever(rotateBy(3, 360)));
}

void ExecuteLayer::pieceChooseAnimation() {
    popupMenu->remove();
    giftPanel = add(Sprite::named("sum_pop_3.png"), windowCentre(), kOverAll);
    // The same member now holds the menu of boxes, where choosePieceMenu looks for them.
    popupMenu = giftPanel->add(make<Menu>(), kBoxes);
    for (int box = 0; box < kWeeksPerMonth; ++box) {
        const auto item =
            plainButton(fmt::format("sum_gift_{}.png", box + 1), [this, box] { choosePieceMenu(box); });
        // The tag is the box's index from 0, by which choosePieceMenu finds it again. The picture
        // files count from 1.
        popupMenu->add(item, boxPosition(box))->setTag(box);
        item->run(pulse(1.1f, 1));
    }
}

void ExecuteLayer::choosePieceMenu(int picked) {
    playEffect(Effect::Prize);
    // Must come before anything is granted, so that a second box cannot be picked.
    popupMenu->setEnabled(false);
    const GiftBoxes gifts;
    const GiftBoxes::Contents giftContents = gifts.choosesPieces();
    // The gift is granted at the tap, not when the box has opened, so the animation only shows
    // what is already settled.
    gifts.addPieceNum(giftContents[picked]);
    markPicked(*giftPanel, boxPosition(picked));
    for (int n = 0; n < kWeeksPerMonth; ++n) {
        auto* box = popupMenu->child<MenuItem>(n);
        // The content is captured by value because the boxes open after this method has returned
        // and its array is gone.
        const auto open = [this, box, isPicked = n == picked, content = giftContents[n]] {
            isPicked ? callFuncPiecePic(*box, content) : callFuncPiecePic2(*box, content);
        };
        // The endless pulse also sets the scale and would fight with the shrinking.
        box->stopActions();
        // The picked box opens after 0.2 seconds, the others after 1.2.
        box->run(sequence(wait(n == picked ? 0 : 1), scaleTo(kShrinkSeconds, kShrunk), call(open)));
    }
}

void ExecuteLayer::callFuncPiecePic(MenuItem& box, const std::string& content) {
    reveal(box, content, 32);
    box.run(pulse(1, 1.1f));
    const auto close = [this] { onCloseMonthClosing(); };
    // The whole panel and the yes button both close, so either tap will do.
    Menu* controls =
        addButton(*giftPanel, invisibleButton(giftPanel->size(), close), giftPanel->middle(), kOverAll);
    controls->add(button("button_yes.png", close), {giftPanel->middle().x, -40});
}

void ExecuteLayer::onCloseMonthClosing() {
    // Lets the first close through and drops later ones, so the month cannot advance twice.
    if (std::exchange(monthClosed, true)) return;
    click();
    gameManager->moveToNextMonth();
}
