/*
 * Builds the town map and lets the player visit places until the outing is used up. Since the
 * scene is rebuilt after a visit, the count of visits and the chosen place live in gameManager.
 * The map's events disable the place menu while they play, and onEventFin either enables it again
 * or finishes the week.
 */
#include "story/MapLayer.h"

#include "core/Screens.h"
#include "story/PlaceLayer.h"
#include "story/Town.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"
#include "widgets/Labels.h"

namespace {

constexpr int kFirstOutingEvent = 9;
constexpr int kDayOverEvent = 10;
constexpr int kOutingEvent = 12;
constexpr int kGoingHomeEvent = 13;

constexpr int kVisitsPerOuting = 3;
constexpr int kHomeButton = 1;

constexpr Size kMapSize{1100, 1136};
/// How much of the map lies beyond the window's left edge.
constexpr float kMargin = 64;

constexpr int kMapZ = 1;
constexpr int kAboveMapZ = 10;
constexpr int kEventZ = 100;

std::string buttonPicture(int number) {
    return KaPoint::LP(fmt::format("map/map_place_{}.png", number));
}

}  // namespace

bool MapLayer::init() {
    // The map comes first because the buttons are its children, and the buttons must exist before
    // greet, which may disable their menu.
    addPlaceButtons(addMap());
    addCloud();
    greet();
    if (player->twiceGame > 0) addTipsSprite();
    return true;
}

void MapLayer::onEnter() {
    add(make<ColourLayer>(Colour::white), kEventZ)->run(fadeOut(0.8f));
    playMusic(Music::TownMap);
    logDebug("map layer onEnter");
}

Sprite& MapLayer::addMap() {
    const Size window = windowSize();
    // The view begins 64 left of the window and ends at its right edge. In a window 640 wide it is
    // 704 wide, which leaves 396 of the map's 1100 to scroll.
    auto* view = add(KaScrollview::create({window.width + kMargin, window.height}), {-kMargin, 0}, kMapZ);
    view->content()->setSize(kMapSize);
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setClips(false);
    // Lines the map's top up with the window's. At a height of 960 the offset is -176, so the
    // lowest 176 of the map are cut off.
    view->setOffset({0, window.height - kMapSize.height});
    view->onScroll = [this] { scrollViewDidScroll(); };
    view->setTouchEnabled(player->twiceGame != 0);
    return *view->addRow(Sprite::fromFile("map/map_1.jpg"), {0, 0});
}

void MapLayer::addPlaceButtons(Sprite& map) {
    // The buttons scroll with the map, so a finger that drags it from one of them opens nothing.
    placeMenu = map.add(make<ScrollMenu>());
    for (const Place& spot : kPlaces) {
        auto item = button(buttonPicture(spot.button), [this](MenuItem& sender) { onNext(sender); });
        placeMenu->add(item, spot.position)->setTag(spot.id);
    }
    const int homeY = windowSize().height == kDesignGrid.height ? 276 : 281;
    placeMenu->add(button(buttonPicture(kHomeButton), [this] { gohome(); }), {196, homeY});
}

void MapLayer::addCloud() {
    Sprite* cloud = add(anchored(Sprite::fromFile("yun1.png"), kBottom), {windowCentre().x, 0}, kAboveMapZ);
    // The drift goes 66 right, 132 left and 66 right at one speed, so the cloud is back at its
    // start after 72 seconds and the loop has no jump.
    cloud->run(forever(sequence(moveBy(18, {66, 0}), moveBy(36, {-132, 0}), moveBy(18, {66, 0}))));
}

void MapLayer::greet() {
    // The end of the day is tested first. After one or two visits no event is due, and the menu
    // stays enabled.
    if (isOutingOver()) return playMapEvent(kDayOverEvent);
    if (gameManager->outingCount != 0) return;
    if (player->hasSeen(kFirstOutingEvent)) return playMapEvent(kOutingEvent);
    playMapEvent(kFirstOutingEvent);
    player->saveProfile();
}

void MapLayer::playMapEvent(int event) {
    playEvent(event, kEventZ);
    placeMenu->setEnabled(false);
}

void MapLayer::addTipsSprite() {
    // The hint is not added twice; the first scroll removes it and clears the pointer.
    if (scrollHint) return;
    scrollHint = add(anchored(Sprite::fromFile("btn_goright1.png"), kRight),
                     {windowSize().width, windowCentre().y - 50}, kAboveMapZ);
    scrollHint->run(forever(animate({"btn_goright1.png", "btn_goright2.png", "btn_goright3.png"}, 0.2f)));
}

void MapLayer::scrollViewDidScroll() {
    if (scrollHint) scrollHint->remove();
    scrollHint = nullptr;
}

bool MapLayer::isOutingOver() const {
    return gameManager->outingCount >= kVisitsPerOuting;
}

void MapLayer::onNext(const MenuItem& sender) {
    click();
    if (isOutingOver()) return;
    gameManager->placeId = sender.tag();
    // The visit counts on the way in, so the map built after the third finds 3 and plays the end
    // of the day.
    ++gameManager->outingCount;
    director().replaceScene(PlaceLayer::scene());
}

void MapLayer::gohome() {
    playMapEvent(kGoingHomeEvent);
}

void MapLayer::onEventFin(ScriptedEvent& event) {
    if (event.eventID == kFirstOutingEvent || event.eventID == kOutingEvent) {
        placeMenu->setEnabled(true);
    } else if (event.eventID == kDayOverEvent || event.eventID == kGoingHomeEvent) {
        // The day's end and the home button meet here, so the week is finished in the same way for
        // both.
        player->finishWeek();
        Screens::openExecution();
    }
}
