/*
 * Loads the first unclaimed missions, tests which goals are met and lists them with the met ones
 * in front. Control runs in a circle: `show` builds the rows, a claim pays, saves and reloads the
 * missions, and closing the notice of the payment tests them again and rebuilds the list.
 * `missionArr` is what these steps share; a reload leaves every `success` false until
 * `DetectionMisson` runs.
 */
#include "shop/gametask.h"

#include <algorithm>
#include <functional>

#include "core/Resources.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"
#include "widgets/Labels.h"
#include "widgets/PopUp.h"

namespace {

constexpr std::size_t kMostOpenMissions = 10;
constexpr int kMissionPitch = 148;
constexpr int kTutorialEvent = 4;
constexpr int kEventZ = 10;

constexpr int kRewardCaption = 25;
constexpr int kClaimTitle = 42;
constexpr int kClaimText = 43;

constexpr Colour kDetailColour{219, 160, 0};
constexpr Colour kRewardColour{182, 118, 56};

Mission readMission(const Value& entry) {
    return {.tag = entry["tag"].toInt(),
            .name = entry["name"].text(),
            .detail = entry["detail"].text(),
            .gold = entry["gold"].text(),
            .only = entry["only"].toInt() == 1};
}

}  // namespace

bool gametask::init() {
    setBackKeyEnabled(true);
    initWingArr();
    initData();
    DetectionMisson();
    return true;
}

// Must run before the first test of the goals, as mission 11 leaves these items out of its count:
// twelve owned items with three of these among them count as 9, one short of its goal.
void gametask::initWingArr() {
    const Value& clothes = propertyList(gameManager->AddBoy("data/Clothes.plist"));
    for (const char* shelf : {"wings_s", "wings_m"}) {
        for (const Value& item : clothes[shelf].array()) wingArr.push_back(item.text());
    }
}

void gametask::initData() {
    // Built anew from the table each time, so a claimed mission drops out and the next unclaimed
    // one in table order moves up into the ten.
    missionArr.clear();
    for (const Value& entry : propertyList(KaPoint::LP(gameManager->AddBoy("data/Mission.plist"))).array()) {
        const Mission mission = readMission(entry);
        if (!mission.isClaimedBy(*player) && missionArr.size() < kMostOpenMissions) {
            missionArr.push_back(mission);
        }
    }
}

bool gametask::DetectionMisson() {
    for (Mission& mission : missionArr) mission.success = detectionmissons(mission.tag);
    // Stable, so that table order holds within each group: if the second and fourth of five are
    // met, the order becomes 2, 4, 1, 3, 5.
    std::stable_partition(missionArr.begin(), missionArr.end(), std::mem_fn(&Mission::success));
    // With the met ones in front, the first entry answers for all of them. The test for emptiness
    // comes first because `front` may not be called on an empty vector.
    return hasOpenMissions() && missionArr.front().success;
}

void gametask::show() {
    gameManager->screenId = ScreenId::Missions;
    // After a claim the old list is still there. Removing it takes the notice of the payment
    // along, which is a child of `listMask`.
    removeList();
    listMask = add(MaskLayercolor::createWithPriority(Priority::Screen));
    Sprite* panel = listMask->add(Sprite::fromFile("bg_monthstate.png"), windowCentre());
    panel->setFlippedY(true);
    addButton(*panel, button("button_close.png", [this] { quite(); }), {585, 813});
    panel->add(Sprite::named("task.png"), {panel->middle().x, 777});
    addRows(*panel);
    playOnce(kTutorialEvent, kEventZ);
}

void gametask::addRows(Node& panel) {
    const int height = kMissionPitch * static_cast<int>(missionArr.size());
    KaScrollview* list = panel.add(KaScrollview::createList({560, 672}, height), {312, 400});
    // Rows run downwards from the top: three missions make a height of 444 and stand at 304, 156
    // and 8.
    int y = height - 140;
    for (const Mission& mission : missionArr) {
        inittheMenu(*list->addRow(Sprite::fromFile("task_bg.png"), {10, y}), mission);
        y -= kMissionPitch;
    }
}

void gametask::inittheMenu(Node& row, const Mission& mission) {
    // The handler holds its own copy of the mission, because `MissionDone` clears `missionArr`
    // while the button still stands.
    const auto claim = listButton(mission.success ? "button_done_1.png" : "button_done_2.png",
                                  [this, mission] { MissionDone(mission); });
    claim->setTag(mission.tag);
    // The goal is not tested again at the claim, so this is what keeps an unmet mission from being
    // paid.
    claim->setEnabled(mission.success);
    addListButton(row, claim, {448, 56});
    row.add(anchored(plainLabel(mission.name, 30, Colours::Cream), kLeft), {16, 108});
    row.add(plainLabel(mission.detail, 15, kDetailColour, {344, 64}, Align::Left), {188, 48});
    row.add(anchored(plainLabel(KaPoint::RB(kRewardCaption), 22, kRewardColour), kLeft), {320, 112});
    row.add(Sprite::named("img_gold.png"), {420, 112});
    row.add(anchored(plainLabel(mission.gold, 22, kRewardColour), kLeft), {447, 112});
}

void gametask::MissionDone(const Mission& mission) {
    click();
    mission.claim(*player);
    player->saveProfile();
    alertkuangwithGold(toInt(mission.gold));
    // Comes after the claim, or the mission just paid would be loaded as open again. The rows on
    // the screen stay as they were until `alertQiut` rebuilds them.
    initData();
}

void gametask::alertkuangwithGold(int coins) {
    PopUp* popUp = listMask->add(make<PopUp>(kSmallPanel, Priority::List));
    popUp->raisePanel();
    const std::string text = fmt::format("{}{}", KaPoint::RB(kClaimText), coins);
    popUp->panel->add(boldLabel(text, 36, Colours::Cream, {303, 108}, Align::Left), PopUp::kText);
    popUp->panel->add(boldLabel(KaPoint::RB(kClaimTitle), 40, Colours::Orange, {244, 65}), PopUp::kHeading);
    popUp->addButton("button_gotit.png", popUp->middleButton(), [this] { alertQiut(); });
}

void gametask::alertQiut() {
    click();
    // The reload cleared the results, and the coins just paid may have met another goal, such as
    // the 10,000 of mission 15, so the test comes before the rows are built.
    DetectionMisson();
    show();
}

void gametask::quite() {
    click();
    gameManager->screenId = ScreenId::Hub;
    gameManager->missionReady = DetectionMisson();
    removeList();
}

void gametask::removeList() {
    if (listMask) listMask->remove();
}

void gametask::keyBackClicked() {
    // While another screen is current, the key does nothing here.
    if (gameManager->screenId == ScreenId::Missions) quite();
}
