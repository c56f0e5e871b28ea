/*
 * Runs the memory game as a loop of timed steps. The first touch removes the intro and deals;
 * after that the player picks by touch, and the second pick is judged one second after the finger
 * lifts, while the opponent's picks come from timers. Both ways meet in addTipsArm, which compares
 * the two cards, and go on through checkWhoesTurn, which clears the choices and starts the next
 * move or settles the game. The flag busy must stay set until then, or a touch could disturb a
 * running step.
 */
#include "minigames/cards/FlopGameLayer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/Chance.h"
#include "core/Screens.h"
#include "minigames/GameParts.h"
#include "minigames/Prize.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

constexpr int kIntroZ = 100;
/// The banner hangs this far below the window's top edge.
constexpr float kBannerGap = 16;
constexpr int kCardColumns = 4;
constexpr int kCardRows = 4;
// Four columns stand at -228, -76, 76 and 228 from the window's middle.
constexpr float kColumnPitch = 152;
/// The middle of the first column, from the middle of the window: the columns stand centred on it.
constexpr float kFirstColumn = -(kCardColumns - 1) * kColumnPitch / 2;
constexpr std::size_t kPair = 2;
constexpr float kLookingSeconds = 1;

/// The game's mark for this June reaches the save file with what it paid. A game that cannot be dealt counts
/// as played, or the hub would open it again at once.
void markPlayed(Player& player) {
    player.isPlayFlopGame = 1;
    player.saveProfile();
}

}  // namespace

bool FlopGameLayer::init() {
    reseededRandom();
    addBackground(*this, kGeneralBackground);
    initGame();
    return true;
}

void FlopGameLayer::onEnter() {
    playMusic(Music::Festival);
}

void FlopGameLayer::initGame() {
    // The banner hangs from the top edge on a window of any height, and the cards share the room below it.
    banner = add(Sprite::named("card_banner.png"));
    banner->setPosition({windowCentre().x, windowSize().height - kBannerGap - banner->height() / 2});
    const std::string head = gameManager->AddBoy(fmt::format("stat_headpic{}.png", player->getAgeGroup()));
    playerSide.icon = banner->add(Sprite::named(head), {140, 104});
    playerSide.icon->setScale(playerSide.iconScale);
    opponentSide.icon = banner->add(Sprite::named("card_qiexiya.png"), {628, 104});
    introLayer = add(Sprite::named(KaPoint::LP("card_pop.png")), windowCentre(), kIntroZ);
    enableTouch(Priority::Screen);
}

void FlopGameLayer::initCardUI() {
    for (const DealtCard& card : dealCards(gameManager->pieceRows, gameRandom())) {
        table.push_back(produceCard(card));
    }
    if (!table.empty()) return;
    markPlayed(*player);
    onCloseCallBack();
}

FlopCard* FlopGameLayer::produceCard(const DealtCard& card) {
    // The room ends at the banner's lower edge: 800 of it gives rows 200 apart, the top one
    // centred at 700.
    const float room = banner->box().y;
    const float rowPitch = room / kCardRows;
    const Point firstCard{windowCentre().x + kFirstColumn, room - rowPitch / 2};
    return add(make<FlopCard>(card),
               firstCard + gridOffset(card.place, kCardColumns, {kColumnPitch, rowPitch}));
}

bool FlopGameLayer::onTouchBegan(const Touch& touch) {
    if (introLayer) {
        // Cleared before the deal, so later touches go on to the cards.
        std::exchange(introLayer, nullptr)->remove();
        initCardUI();
        pulseSideToPlay();
        return true;
    }
    if (busy) return false;
    const auto touched = std::ranges::find_if(
        table, [&](const FlopCard* card) { return !card->isOpened() && card->covers(touch.location); });
    // Between the second pick and the finger's lifting, busy is still false, so the count is what
    // refuses a third card.
    if (touched != table.end() && choices.size() < kPair) choose(**touched);
    return true;
}

void FlopGameLayer::onTouchEnded(const Touch&) {
    if (busy || choices.size() < kPair) return;
    // Set before the wait, so a second finger lifting cannot have the same pair judged twice.
    busy = true;
    after(kLookingSeconds, [this] { addTipsArm(); });
}

void FlopGameLayer::choose(FlopCard& card) {
    choices.push_back(&card);
    card.openCard();
    playEffect(Effect::Flip);
}

void FlopGameLayer::addTipsArm() {
    if (choices.front()->face.kind == choices.back()->face.kind) {
        playEffect(Effect::Prize);
        updateData();
        checkWhoesTurn();
        return;
    }
    playEffect(Effect::Miss);
    turnBack();
    // Half a second lets both cards finish turning back. The choices stay filled and busy stays
    // set until the turn has passed.
    after(0.5f, [this] {
        playersTurn = !playersTurn;
        flashArm();
        checkWhoesTurn();
    });
}

void FlopGameLayer::turnBack() {
    for (FlopCard* card : choices) card->openCard();
}

void FlopGameLayer::flashArm() {
    playEffect(Effect::Fanfare);
    pulseSideToPlay();
    if (playersTurn) logDebug("player icon flash,play effect33");
}

void FlopGameLayer::pulseSideToPlay() {
    playerSide.icon->stopActions();
    opponentSide.icon->stopActions();
    sideToPlay().icon->run(pulse(0.5f, sideToPlay().iconScale));
}

void FlopGameLayer::checkWhoesTurn() {
    choices.clear();
    // A match leaves playersTurn unchanged, so the finder plays again. Touch picks reopen only on
    // the player's turn.
    busy = !playersTurn;
    if (table.empty()) {
        setTouchEnabled(false);
        playEffect(Effect::Fanfare);
        gameSettlement();
    } else if (!playersTurn) {
        after(0.3f, [this] { NPCOpenOne(); });
    }
}

void FlopGameLayer::updateData() {
    // The pair is recorded before the flights start, as getBezierAct takes the landing place from
    // the number of pairs. Both pictures land on the same spot.
    sideToPlay().pairs.push_back(choices.front()->face);
    for (FlopCard* card : choices) {
        starAction(*card);
        std::erase(table, card);
        // From here choices points at removed cards, so checkWhoesTurn has to clear it next.
        card->remove();
    }
}

void FlopGameLayer::starAction(const FlopCard& card) {
    const auto onDestination = [](Node& picture) { picture.setScale(0.5f); };
    add(Sprite::named(prizePicture(card.face.kind)), card.position() + Point(0, 20))
        ->run(sequence(scaleTo(0.5f, 1.1f), getBezierAct(card.position()), call(onDestination)));
}

Action FlopGameLayer::getBezierAct(Point from) {
    const Side& side = sideToPlay();
    // The third pair has index 2, which in two columns is the first place of the second row.
    const Point pile =
        banner->toWorld(side.pile) + gridOffset(static_cast<int>(side.pairs.size()) - 1, 2, {48, 48});
    return curveTo(0.5f, from + Point(0, 50), from + Point(0, 100), pile);
}

void FlopGameLayer::NPCOpenOne() {
    chooseAtRandom();
    after(0.2f, [this] { NPCOpenTwo(); });
}

void FlopGameLayer::NPCOpenTwo() {
    chooseAtRandom();
    after(kLookingSeconds, [this] { addTipsArm(); });
}

void FlopGameLayer::chooseAtRandom() {
    // The first pick already counts as opened, so the second cannot be the same card. Cards leave
    // in pairs, so a table that is not empty has enough for both picks.
    std::vector<FlopCard*> faceDown;
    std::ranges::remove_copy_if(table, std::back_inserter(faceDown), &FlopCard::isOpened);
    choose(*faceDown.at(gameRandom().below(static_cast<int>(faceDown.size()))));
}

void FlopGameLayer::gameSettlement() {
    Sprite* panel = showResultPanel(*this, banner->box().y);
    for (int index = 0; const DealtCard& prize : playerSide.pairs) {
        grantPrize(*player, prize.kind, prize.amount);
        const Point offset = gridOffset(index++, 4, {120, 144});
        panel->add(Sprite::named(prizePicture(prize.kind)), Point(92, 372) + offset);
        panel->add(
            boldLabel(prize.prizeText, 18, Colour::white, {100, 200}, Align::Centre, VerticalAlign::Centre),
            Point(92, 316) + offset);
    }
    addButton(*panel, button("btn_confirm_s.png", onCloseCallBack), {272, 86});
    // Follows the grants, so that one save holds both the prizes and the mark.
    markPlayed(*player);
}

void FlopGameLayer::onCloseCallBack() {
    Screens::openHub();
}
