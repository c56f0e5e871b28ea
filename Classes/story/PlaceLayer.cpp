/*
 * Runs one outing from arrival to return. init() looks up the place that gameManager->placeId
 * names and starts its first event: the gate event at the castle, elsewhere the event due from the
 * outing table or, failing that, a random one. When an event ends, onEventFin() decides what comes
 * next: the castle's audiences, a choice of two events, or the town map. A tap in either menu
 * starts another event, so control passes through onEventFin() again until nothing follows.
 */
#include "story/PlaceLayer.h"

#include "core/Chance.h"
#include "core/Screens.h"
#include "story/Town.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

constexpr int kBackgroundZ = -1;
constexpr int kPlateZ = 1;
constexpr int kEventZ = 10;
constexpr int kArrivalPlateZ = kEventZ + 1;
// Above the place, its plates and its first event, so that it hides them all; the two options and
// the event they lead to stand one step higher.
constexpr int kFollowUpBackgroundZ = 99;
constexpr int kFollowUpZ = 100;

constexpr float kArrivalSeconds = 3;

Ref<Sprite> namePlate(const std::string& name) {
    auto plate = Sprite::fromFile("bg_scenename.png");
    plate->setPosition(KaPoint::spIOS1(166, 912));
    plate->add(anchored(boldLabel(name, 32), kLeft), {70, 40}, 1);
    plate->setTintsChildren(true);
    return plate;
}

}  // namespace

bool PlaceLayer::init() {
    const Place* here = findPlace(gameManager->placeId);
    if (!here) return true;
    if (here->background) addBackground(*this, here->background, kBackgroundZ);
    if (here->nameText != 0) addPlaceName(KaPoint::RB(here->nameText));
    // The castle has to be told apart first: its firstEvent is 0, so a draw from it would give an
    // event number from 0 to 4.
    if (here->id == kCastle) {
        playEvent(kCastleGateEvent, kEventZ);
    } else if (!checkDynamicEvent(here->id)) {
        chooseEventFromArray(here->firstEvent);
    }
    return true;
}

void PlaceLayer::addPlaceName(const std::string& name) {
    add(namePlate(name), kPlateZ);
    // A script that sets a scene covers the plate, so its twin stands in front for long enough to be read.
    add(namePlate(name), kArrivalPlateZ)->run(sequence(wait(kArrivalSeconds), fadeOut(0.5f), removeSelf()));
}

bool PlaceLayer::checkDynamicEvent(int place) {
    const int event = gameManager->checkEventwithDYM(EventKind::Outing, place);
    if (event == 0) return false;
    // The profile is written only if the event was not in the list yet.
    if (player->eventArray.addOnce(event)) player->saveProfile();
    playEvent(event, kEventZ);
    return true;
}

void PlaceLayer::chooseEventFromArray(int firstEvent) {
    // Place 19 draws from 1901 to 1905 and place 23 from 1906 to 1910, so a wider draw would run
    // into the neighbour's events.
    playEvent(firstEvent + reseededRandom().below(kEventsPerPlace), kEventZ);
}

void PlaceLayer::runCastleChoose() {
    const int count = audiencesOpenTo(player->attribute(Attribute::Popular));
    castleMenu = add(make<Menu>());
    for (int audience = 1; audience <= count; ++audience) {
        auto option = button(KaPoint::LP(fmt::format("wc_{}1.png", audience)),
                             [this](MenuItem& sender) { onCastle(sender); });
        option->setTag(audience);
        option->run(moveBy(0.5f, {-400, 0}));
        // The last open audience stands at y 210 and the others in steps of 88 from it: with three
        // open, they are at 386, 298 and 210. All start at x 916 and slide 400 to the left.
        castleMenu->add(option, KaPoint::spIOS1(916, 210 + 88 * (count - audience)));
    }
}

void PlaceLayer::onCastle(const MenuItem& option) {
    castleMenu->setEnabled(false);
    castleMenu->setVisible(false);
    // The tag is the audience's number: 3 gives 2011 as the first event, so one of 2011 to 2015 is
    // played.
    chooseEventFromArray(firstEventOfAudience(option.tag()));
}

void PlaceLayer::setBackGroundPic(const std::string& picture) {
    addBackground(*this, picture, kFollowUpBackgroundZ);
}

void PlaceLayer::addChooseEvent(int finished, int optionA, int optionB) {
    const float right = windowSize().width;
    choiceLayer = add(make<Layer>(), kFollowUpZ);
    // The menu starts a whole window width to the right, which keeps the options out of sight
    // until it slides to 0.
    Menu* menu = choiceLayer->add(make<Menu>(), {right, 0});
    const auto addOption = [&](char letter, int event, int y) {
        const std::string picture = KaPoint::LP(fmt::format("map/choose_{}_{}.png", finished, letter));
        auto option =
            plainButton(gameManager->AddBoy(picture), [this](MenuItem& sender) { functionChoose(sender); });
        menu->add(anchored(option, kRight), {right - 10, y})->setTag(event);
    };
    addOption('a', optionA, 400);
    addOption('b', optionB, 280);
    menu->run(sequence(wait(0.5f), moveTo(0.6f, {0, 0}, Ease::BackInOut)));
}

void PlaceLayer::functionChoose(const MenuItem& option) {
    // The option belongs to choiceLayer, so its tag, the number of the next event, is read before
    // that layer goes.
    playEvent(option.tag(), kFollowUpZ);
    choiceLayer->remove();
}

void PlaceLayer::onEventFin(ScriptedEvent& event) {
    // The gate event has no row among the follow-ups, so without this test it would lead straight
    // back to the map.
    if (event.eventID == kCastleGateEvent) return runCastleChoose();
    const FollowUp* followUp = findFollowUp(event.eventID, *player);
    if (!followUp) return Screens::openTownMap();
    setBackGroundPic(followUp->background);
    addChooseEvent(followUp->event, followUp->optionA, followUp->optionB);
}
