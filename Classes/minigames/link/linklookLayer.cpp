/*
 * Runs the tile game from title card to reward. initgameLayer starts either the lesson or the
 * greeting event, and onEventFin moves the game on when an event ends. Both ways lead to
 * refreshGame, which draws a level, builds its tiles and starts the one-second timer. Taps go
 * through functionSelect, which asks LinkBoard whether a pair may go; a cleared pair is reported
 * to LinkClock. An empty board or a clock at zero leads to gameEnd, and the end of the farewell
 * event leads out of the screen.
 */
#include "minigames/link/linklookLayer.h"

#include <algorithm>

#include "core/Chance.h"
#include "core/Resources.h"
#include "core/Screens.h"
#include "minigames/GameParts.h"
#include "minigames/link/LinkLevel.h"
#include "widgets/Backdrop.h"
#include "widgets/Labels.h"

namespace {

constexpr int kGreetingEvent = 41;
constexpr int kFarewellEvent = 42;
constexpr int kFirstTileEvent = 46;
constexpr int kSecondTileEvent = 47;
constexpr int kLessonOverEvent = 48;
constexpr int kEventZ = 100;

// Orders 6 and 15 are cells {3, 2} and {4, 4}. On an otherwise empty board one turn joins them.
constexpr int kGuideOrders[] = {6, 15};
constexpr int kGuideSeconds = 15;
constexpr int kGuideComboWindow = 3;
/// The combo badge's picture leaves room for the count of up to two digits, written smaller than the clock's,
/// with its middle this far right of the badge's.
constexpr float kComboCountShift = 40;
constexpr float kComboCountScale = 0.6f;
/// How far inside the board's edges a badge keeps, where it stands over a tile of the first or last column.
constexpr float kComboBadgeMargin = 10;

constexpr DigitFont kClockDigits{"llk_num.png", {40, 56}};

/// Where a cell lies on the picture of the board.
Point placeOf(Cell cell) {
    constexpr int kPitch = 128;
    // Cell {1, 1} lies at (64, 704) and cell {4, 6} at (448, 64); y falls as the row grows.
    return {64 + kPitch * (cell.x - 1), 832 - kPitch * cell.y};
}

}  // namespace

bool linklookLayer::init() {
    enableTouch(Priority::Screen);
    addBackground(*this, "map/bg_4.jpg");
    showTitleCard(*this, "class_43s.png", [this] { initgameLayer(); });
    playMusic(Music::Festival);
    return true;
}

void linklookLayer::initgameLayer() {
    if (!isGuideGuide()) playEvent(kGreetingEvent, kEventZ);
}

void linklookLayer::onEventFin(ScriptedEvent& event) {
    switch (event.eventID) {
        case kGreetingEvent:
            refreshGame();
            break;
        case kFirstTileEvent:
        case kSecondTileEvent:
            chessMenu->setEnabled(true);
            break;
        case kLessonOverEvent:
            finishGuide();
            break;
        default:
            Screens::openExecution();
    }
}

// The lesson.

bool linklookLayer::isGuideGuide() {
    inGuide = player->LinkGame != 1;
    if (!inGuide) return false;

    const int kind = reseededRandom().below(LinkBoard::kKinds) + 1;
    std::vector<int> chessKinds(LinkBoard::kOrders, LinkBoard::kEmpty);
    for (const int order : kGuideOrders) chessKinds[order] = kind;
    board = LinkBoard(chessKinds);
    clock = LinkClock(kGuideSeconds, kGuideComboWindow);
    // initChess reads both the board and the clock, so they are set first. It adds tiles by rising
    // order, which makes front() the tile of order 6 and back() that of order 15.
    initChess();

    chessItems.back()->setEnabled(false);
    pointAt(*chessItems.front());
    // The menu stays locked until onEventFin unlocks it. No timer is started, so the lesson cannot
    // run out of time.
    chessMenu->setEnabled(false);
    playEvent(kFirstTileEvent, kEventZ);
    return true;
}

void linklookLayer::pointAt(LinkLookItem& tile) {
    constexpr int kHandZ = 10;
    if (guideHand) guideHand->remove();
    tile.setEnabled(true);
    guideHand = tile.add(Sprite::named("img_hand.png"), {tile.middle().x, 1}, kHandZ);
    guideHand->run(pulse(0.4f, 1));
}

void linklookLayer::finishGuide() {
    player->LinkGame = 1;
    inGuide = false;
    // Saved before the real game starts, so leaving midway does not bring the lesson back.
    player->saveProfile();
    refreshGame();
}

// Building a board.

void linklookLayer::refreshGame() {
    if (!initData()) {
        // Without a usable table the week still ends, with no pay, rather than stopping at a
        // screen without tiles.
        finishWeek();
        return;
    }
    initChess();
    tick = every(1, [this] { gameUpdate(); });
}

bool linklookLayer::initData() {
    const std::vector<LinkLevel> levels = readLinkLevels(propertyList(kLinkLevelFile));
    if (levels.empty()) return false;

    const LinkLevel& level = levels[reseededRandom().below(static_cast<int>(levels.size()))];
    logDebug("nowId is {}", level.id);
    clock = LinkClock(level.time, level.combo);
    board = LinkBoard(level.drawKinds(reseededRandom()));
    return true;
}

void linklookLayer::initChess() {
    // Removing the board takes its menu, bar, label and tiles along, so the plain pointers in
    // chessItems must be cleared with it.
    if (boardSprite) boardSprite->remove();
    chessItems.clear();
    selectedOrder = kNoTile;

    boardSprite = add(Sprite::named("llk_bg.png"), windowCentre() + Point(0, 44));
    chessMenu = boardSprite->add(make<Menu>());
    timeBar = boardSprite->add(ProgressBar::named("llk_bar.png"), {256, 812});
    timeLabel = boardSprite->add(digits(clock.timeLeft, kClockDigits), {256, 816});
    for (int order = 0; order < LinkBoard::kOrders; ++order) {
        const Cell cell = LinkBoard::transWithOrder(order);
        if (!board.checkNull(cell)) addTile(board.transWihpoint(cell), order);
    }
}

void linklookLayer::addTile(int kind, int order) {
    auto tile = LinkLookItem::createWithMatchID(
        kind, order, [this](MenuItem& item) { functionSelect(static_cast<LinkLookItem&>(item)); });
    tile->setScale(0);
    tile->run(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.2f, 1)));
    chessItems.push_back(chessMenu->add(tile, placeOf(tile->getMapPosition())));
}

// Play.

void linklookLayer::functionSelect(LinkLookItem& tile) {
    const int order = tile.getMapOrder();
    playEffect(Effect::Tile);
    seleteMenubig(order);
    // In the lesson the first tile is shut off after its tap, so the next tap has to be on the
    // second tile.
    if (inGuide) tile.setEnabled(false);

    if (selectedOrder != kNoTile &&
        board.canClearTwo(tile.getMapPosition(), LinkBoard::transWithOrder(selectedOrder))) {
        deleteWithOrder(selectedOrder, order);
    } else {
        // This covers a first tap, a partner that does not fit and the same tile tapped twice.
        selectedOrder = order;
    }

    if (!inGuide) {
        // deleteWithOrder has already counted the last pair by now, so its combo is in the pay.
        if (board.checkIsEnd()) gameEnd();
    } else if (board.checkIsEnd()) {
        playEvent(kLessonOverEvent, kEventZ);
    } else {
        chessMenu->setEnabled(false);
        pointAt(*chessItems.back());
        playEvent(kSecondTileEvent, kEventZ);
    }
}

void linklookLayer::seleteMenubig(int order) {
    for (LinkLookItem* tile : chessItems) {
        if (tile->getMapOrder() == order) {
            tile->selectBig();
        } else {
            tile->selectNormal();
        }
    }
}

void linklookLayer::deleteWithOrder(int selected, int tapped) {
    const auto isOfPair = [=](const LinkLookItem* tile) {
        return tile->getMapOrder() == selected || tile->getMapOrder() == tapped;
    };
    for (LinkLookItem* tile : chessItems) {
        if (!isOfPair(tile)) continue;
        tile->vanish();
        board.clear(tile->getMapPosition());
    }
    // Erased after the loop, since erasing inside it would upset the iteration. From here on,
    // seleteMenubig and gameEnd leave the vanishing pair alone.
    std::erase_if(chessItems, isOfPair);
    selectedOrder = kNoTile;
    checkCombo(LinkBoard::transWithOrder(tapped));
}

void linklookLayer::checkCombo(Cell cell) {
    timeBar->stopActions();
    // The second pair of a chain is the first combo, so the first badge reads 1.
    if (clock.countClear()) {
        playEffect(Effect::Combo);
        showComboBadge(cell);
    }
    logDebug("comboNum几次了{}", clock.comboNum);
}

void linklookLayer::showComboBadge(Cell cell) {
    // A new badge takes the place of the last, which would still be showing beside it.
    if (comboBadge) comboBadge->remove();
    comboBadge = boardSprite->add(Sprite::named("llk_combo.png"));
    Sprite* badge = comboBadge;
    const float reach = badge->width() / 2 + kComboBadgeMargin;
    const Point place = placeOf(cell);
    // A badge 160 wide has a reach of 90, so over column 1, at x 64, it moves to 90. std::clamp
    // needs the board to be at least two reaches wide.
    badge->setPosition({std::clamp(place.x, reach, boardSprite->width() - reach), place.y});
    badge->add(digits(clock.comboNum, kClockDigits), badge->middle() + Point(kComboCountShift, 0))
        ->setScale(kComboCountScale);
    badge->setScale(0);
    badge->run(sequence(scaleTo(0.3f, 1), wait(1), scaleTo(0.3f, 0), removeSelf()));
}

void linklookLayer::gameUpdate() {
    clock.tick();
    logDebug("progressbartime is {:f}", clock.percentLeft());
    // The last fill is stopped so that two do not pull at the bar at once.
    timeBar->stopActions();
    timeBar->run(fillTo(1, clock.percentLeft()));
    timeLabel->setNumber(clock.timeLeft);
    if (clock.timeLeft <= 0) gameEnd();
}

// The end.

void linklookLayer::gameEnd() {
    // Cancelled first, or the next tick would lower the clock again and could end the game a
    // second time.
    tick.cancel();
    // A finger that is still on a tile when the time runs out must not play on.
    for (LinkLookItem* tile : chessItems) tile->setEnabled(false);
    playEffect(Effect::Fanfare);
    // Paid before finishWeek, which saves the profile. The clock has stopped, so showReward gets
    // the same sum.
    gameManager->payGameGold(clock.reward());
    finishWeek();
    showReward(clock.reward());
}

void linklookLayer::finishWeek() {
    playEvent(kFarewellEvent, kEventZ);
    player->finishWeek();
    player->saveProfile();
}

void linklookLayer::showReward(int reward) {
    resultPopup = add(make<PopUp>());
    resultPopup->raisePanel();
    resultPopup->panel->add(boldLabel(fmt::format("{} gold coins acquired", reward), 36, Colours::Orange,
                                      {303, 108}, Align::Left),
                            PopUp::kText);
    resultPopup->panel->add(boldLabel("Congrats!", 40, Colours::Cream, {195, 65}), PopUp::kHeading);
    resultPopup->addButton("button_yes.png", {resultPopup->panel->middle().x, 120},
                           [this] { functionGameQuit(); });
}

void linklookLayer::functionGameQuit() {
    // This just closes the pop-up; the end of the farewell event is what changes the screen.
    resultPopup->remove();
}
