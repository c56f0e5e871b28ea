/*
 * Runs a short catching game on two repeating timers, one dropping parcels and one counting down.
 * Both start from the callback given to the rules; taps then feed GiftCatch, and the countdown's
 * end stops the timers, pays, saves and shows the result. With no gifts to drop, init marks the
 * game as caught and leaves.
 */
#include "minigames/gifts/christmasGift.h"

#include "core/Chance.h"
#include "core/Digits.h"
#include "core/Resources.h"
#include "core/Screens.h"
#include "minigames/GameParts.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"

namespace {

constexpr int kGiftsZ = 1;
constexpr int kFigureZ = 2;
constexpr int kFlightY = 978;
constexpr float kEdgeMargin = 10;

GiftCatch readGifts(const std::string& file) {
    return {propertyList(file), file};
}

/// This year's mark reaches the save file with the catch. Parcels that cannot be dropped count as caught, or
/// the hub would open the game again at once.
void markCaught(Player& player) {
    player.dayEventArray.addOnce(kParcelsCaught);
    player.saveSafely();
}

}  // namespace

christmasGift::christmasGift()
    : Traced(Colours::Veil), gifts(readGifts(gameManager->AddBoy(kGiftTableFile))) {}

bool christmasGift::init() {
    enableTouch(Priority::Screen);
    playMusic(Music::Night);
    reseededRandom();
    background = addBackground(*this, "map/bg_21.png");
    if (gifts.hasGifts()) {
        showRules(*this, "christmas/sum_pop_2.png", [this] { functionbegan(); });
    } else {
        markCaught(*player);
        // Leaving waits until init has returned, as the scene is still being built around this
        // layer.
        after(0, functionEnd);
    }
    return true;
}

void christmasGift::functionbegan() {
    intibegan();
    every(0.5f, [this] { timeUpdate(); });
    every(1, [this] { gameendUpdate(); });
    countdown = background->add(digits(secondsLeft, Digits::Good), {626, 160});
    playMusic(Music::Winter);
}

void christmasGift::intibegan() {
    const Point left{-100, kFlightY};
    const Point right{windowSize().width + 200, kFlightY};
    const auto turn = [this] { figure->setFlippedX(!figure->isFlippedX()); };
    figure = background->add(Sprite::named("christmas/gift0.png"), right, kFigureZ);
    figure->run(forever(sequence(moveTo(2.5f, left), call(turn), moveTo(2.5f, right), call(turn))));
    giftsMenu = background->add(make<Menu>(), kGiftsZ);
}

void christmasGift::timeUpdate() {
    // The draw is 0, 1 or 2, so at two ticks a second this averages four parcels in three seconds.
    if (gameRandom().below(3) != 0) initItme();
}

void christmasGift::initItme() {
    Point from = figure->position();
    // The ship also drops while beyond an edge, and the parcel then starts 10 inside it: from x
    // 700 over a window 640 wide, at 630.
    if (from.x < 0) from.x = kEdgeMargin;
    if (from.x > windowSize().width) from.x = windowSize().width - kEdgeMargin;
    const std::string key = gifts.drawKey(gameRandom());
    logDebug("need key is {}", key);
    const auto onTap = [this](MenuItem& item) { functionclik(static_cast<christmasItem&>(item)); };
    giftsMenu->add(christmasItem::createWithMatchID(key, onTap), from)->fall();
}

void christmasGift::functionclik(christmasItem& gift) {
    playEffect(Effect::Prize);
    gifts.add(gift.getMapKey());
    logDebug("现在的key是{}", gift.getMapKey());
    gift.unwrap();
}

void christmasGift::gameendUpdate() {
    // Starting at 10, ten ticks show 9 down to 0 and the eleventh ends the game, so zero stands
    // for a whole second.
    if (--secondsLeft >= 0) {
        countdown->setNumber(secondsLeft);
        return;
    }
    stopTimers();
    // Set after stopTimers, which therefore cannot cancel it. A tap handled in this half second
    // still counts, as endGame does the paying.
    after(0.5f, [this] { endGame(); });
}

void christmasGift::endGame() {
    playEffect(Effect::Prize);
    figure->setVisible(false);
    gifts.grant(*player);
    // The grant does not save, so the save made here has to follow it.
    markCaught(*player);

    Sprite* panel = showResultPanel(*this);
    Sprite* board = panel->add(Sprite::named(KaPoint::LP("christmas/sum_pop_sb_1.png")), {272, 288});
    for (int slot = 0; const std::string& amount : gifts.tally()) {
        // The fourth figure, slot 3, goes to the second column of the second row, at 406, 140.
        board->add(digits(amount, Digits::Count), Point(174, 236) + gridOffset(slot++, 2, {232, 96}));
    }
    addButton(*panel, button("btn_confirm.png", functionEnd), {272, 84});
}

void christmasGift::functionEnd() {
    Screens::openHub();
}
