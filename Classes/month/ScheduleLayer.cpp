/*
 * Fills gameManager->monthPlan, which maps a week's index to an activity, and then hands the month
 * over to the execution screen. A tap on a week stores selectedWeek and raises the category
 * drawer; rest and the outing are planned from there at once, while lessons and jobs go through a
 * second drawer, and both ways end in planWeek. gameManager->screenId follows the drawers: Plan
 * for none, PlanWeek for the first, PlanActivity for the second. The back key steers by it, so
 * code that opens or closes a drawer must set it too.
 */
#include "month/ScheduleLayer.h"

#include <span>

#include "core/Resources.h"
#include "core/Screens.h"
#include "month/ClassSprite.h"
#include "month/Hints.h"
#include "month/WeekRules.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"
#include "widgets/MaskLayer.h"
#include "widgets/goldLayer.h"

namespace {

enum Depth { kDrawers = 2, kStrip = 9, kTutorial = 10 };

constexpr int kTutorialEvent = 3;
// Shared by the prompt on a week button and the icon that replaces it, so that planWeek can remove
// either without knowing which is there.
constexpr int kCaptionTag = 100;
constexpr Point kCaptionPosition{96, 112};
// Clockwise from the top of the wheel, indexed by week from 0.
constexpr Point kWeekPositions[] = {{296, 488}, {488, 296}, {296, 104}, {104, 296}};

constexpr int kLessons[] = {Activity::Letters, Activity::Spellcraft, Activity::Dance,
                            Activity::Music,   Activity::Etiquette,  Activity::Swordplay,
                            Activity::Healing, Activity::NightLore};
constexpr int kJobs[] = {Activity::Bakery,  Activity::Farm,    Activity::Ranger,
                         Activity::Theatre, Activity::Hunting, Activity::TileGame};

/// The contents of the second drawer, in rows.
struct Shelf {
    const char* title;
    // Only a view, so the array behind it must outlive the shelf.
    std::span<const int> activities;
    int columns;
    int left;
    int pitch;
};
constexpr Shelf kLessonShelf{"plan_title3.png", kLessons, 4, 156, 152};
constexpr Shelf kJobShelf{"plan_title2.png", kJobs, 3, 196, 188};

/// A panel that slides up from below, over a mask.
struct Drawer {
    const char* picture;
    // Where the whole mask waits below and where it returns to; the title and the close button are
    // placed within the panel's picture instead.
    Point hidden;
    Point title;
    Point closeButton;
};
constexpr Drawer kCategoryDrawer{"plan_pop_1.png", {0, -320}, {384, 252}, {648, 284}};
constexpr Drawer kClassDrawer{"plan_pop_2.png", {0, -450}, {384, 364}, {648, 396}};
constexpr Point kDrawerOpen{0, 100};
constexpr float kSlideSeconds = 0.3f;

/// Builds a hidden drawer on `mask` and returns its menu.
Menu* furnish(Layer& mask, const Drawer& drawer, const char* title, MenuItem::Callback onClose) {
    // The mask itself is moved and the panel rides on it, so a single moveTo slides the whole
    // drawer.
    mask.setPosition(drawer.hidden);
    Sprite* panel = mask.add(anchored(Sprite::named(drawer.picture), kBottom), {windowCentre().x, 0});
    panel->add(Sprite::named(title), drawer.title);
    return addButton(*panel, button("button_close.png", std::move(onClose)), drawer.closeButton);
}

/// Slides a drawer away. Its buttons are dead from now on.
void dismiss(Weak<Layer>& mask, const Drawer& drawer) {
    // Empty when the drawer is not open or is already leaving, so a second call does nothing.
    if (!mask) return;
    for (const auto& panel : mask->children()) GameManager::toggleMenuTouchFrom(*panel, false);
    // Also drops an opening slide that is still running, with the call at its end that would
    // enable the menu again.
    mask->stopActions();
    mask->run(sequence(moveTo(kSlideSeconds, drawer.hidden), removeSelf()));
    // Forgotten before the slide ends, so that a new drawer can open while the old one is still on
    // its way out.
    mask = nullptr;
}

}  // namespace

bool ScheduleLayer::init() {
    loadSharedSheets();
    setBackKeyEnabled(true);
    gameManager->screenId = ScreenId::Plan;
    // onNext counts the entries, so weeks left from an earlier plan would pass for planned ones.
    gameManager->monthPlan.clear();
    addBackdrop(*this, kGeneralBackground, kStrip);
    add(goldLayer::createWithAnimationAndVisible(false, true));
    Sprite* wheel = add(Sprite::fromFrame("plan_bg_magic.png"), KaPoint::spIOS1(320, 528));
    addHealth();
    addCommands();
    addWeeks(*wheel);
    playOnce(kTutorialEvent, kTutorial);
    return true;
}

void ScheduleLayer::addHealth() {
    Sprite* plate = add(Sprite::fromFrame("plan_hp.png"), KaPoint::spIOS1(548, 820));
    plate->add(digits(player->attribute(Attribute::Energy), {"plan_num_2.png", {24, 40}}, kRight), {152, 80});
    plate->add(digits(player->attribute(Attribute::Tired), {"plan_num_1.png", {24, 40}}, kRight), {152, 24});
}

void ScheduleLayer::addCommands() {
    Menu* menu = add(make<Menu>());
    menu->add(button("plan_btn_cancel.png", [this] { functiononBack(); }), KaPoint::spIOS1(136, 168));
    MenuItem* same =
        menu->add(button("plan_btn_same.png", [this] { functiononLast(); }), KaPoint::spIOS1(320, 168));
    same->setDisabledPicture(Sprite::fromFile(KaPoint::LP("plan_btn_same2.png")));
    same->setEnabled(canRepeatLastMonth());
    menu->add(button("plan_btn_confirm.png", [this] { onNext(); }), KaPoint::spIOS1(504, 168));
}

void ScheduleLayer::addWeeks(Node& wheel) {
    Menu* weekMenu = wheel.add(make<Menu>());
    for (int week = 0; week < kWeeksPerMonth; ++week) {
        weekButtons[week] = weekMenu->add(createSelectButton(week), kWeekPositions[week]);
    }
}

Ref<MenuItem> ScheduleLayer::createSelectButton(int week) {
    auto item = button(fmt::format("plan_week_{}.png", week + 1), [this, week] { functionSelectDay(week); });
    item->add(boldLabel("Choose your trip", 18, Colours::Cream), kCaptionPosition)->setTag(kCaptionTag);
    return item;
}

void ScheduleLayer::planWeek(int week, int activity) {
    // Planning a week again overwrites its entry, so the size of the plan is the number of
    // different weeks filled. The week's button must exist by now, which addWeeks sees to.
    gameManager->monthPlan[week] = activity;
    MenuItem& item = *weekButtons[week];
    item.removeChild(kCaptionTag);
    Sprite* icon = item.add(Sprite::fromFrame(fmt::format("sh_{}.png", activity)), kCaptionPosition);
    icon->setColour(Colours::Cream);
    icon->setTag(kCaptionTag);
}

void ScheduleLayer::functionSelectDay(int week) {
    gameManager->screenId = ScreenId::PlanWeek;
    selectedWeek = week;
    showSelectMenu();
}

void ScheduleLayer::showSelectMenu() {
    click();
    // A drawer that is already open stays; the next choice goes to the selectedWeek set last.
    if (categoryPanel) return;
    categoryPanel = add(MaskLayer::createWithPriority(Priority::Screen), kDrawers);
    Menu* menu = furnish(*categoryPanel, kCategoryDrawer, "plan_title1.png", [this] { hideSelectMenu(); });
    const auto addCategory = [menu](char letter, int x, bool open, MenuItem::Callback callback) {
        const std::string picture = fmt::format("button_obj_{}{}.png", letter, open ? 1 : 2);
        menu->add(button(picture, std::move(callback)), {x, 108})->setEnabled(open);
    };
    // An ill child can only rest: the other three categories get their closed picture, with suffix
    // 2, and do not react.
    const bool well = !player->isIll();
    addCategory('a', 156, well, [this] { selectClass(true); });
    addCategory('b', 308, well, [this] { selectClass(false); });
    addCategory('d', 460, well, [this] { selectAtOnce(Activity::Outing); });
    addCategory('c', 612, true, [this] { selectAtOnce(Activity::Rest); });
    // Nothing in the drawer, its close button included, reacts until the slide is over. The back
    // key can still dismiss it meanwhile.
    menu->setEnabled(false);
    const auto onSelectMenuShowed = [menu] { menu->setEnabled(true); };
    categoryPanel->run(sequence(moveTo(kSlideSeconds, kDrawerOpen), call(onSelectMenuShowed)));
}

void ScheduleLayer::hideSelectMenu() {
    click();
    gameManager->screenId = ScreenId::Plan;
    dismiss(categoryPanel, kCategoryDrawer);
}

void ScheduleLayer::selectAtOnce(int activity) {
    planWeek(selectedWeek, activity);
    hideSelectMenu();
}

void ScheduleLayer::selectClass(bool lessons) {
    gameManager->screenId = ScreenId::PlanActivity;
    click();
    const Shelf& shelf = lessons ? kLessonShelf : kJobShelf;
    classPanel = add(MaskLayer::createWithPriority(Priority::Screen), kDrawers);
    Menu* menu = furnish(*classPanel, kClassDrawer, shelf.title, [this] { onCloseSelectClass(); });
    for (int i = 0; i < std::ssize(shelf.activities); ++i) {
        // Rows fill from the left and go downwards. The sixth lesson, i = 5 with 4 columns, stands
        // in column 1 of row 1, at x = 156 + 152 = 308 and y = 228 - 144 = 84.
        menu->add(makeActivityButton(shelf.activities[i]),
                  {shelf.left + shelf.pitch * (i % shelf.columns), 228 - 144 * (i / shelf.columns)});
    }
    dismiss(categoryPanel, kCategoryDrawer);
    // The wait lasts as long as the category drawer takes to leave, so one drawer is down before
    // the other rises.
    classPanel->run(sequence(wait(kSlideSeconds), moveTo(kSlideSeconds, kDrawerOpen)));
}

Ref<MenuItem> ScheduleLayer::makeActivityButton(int activity) {
    // Special weeks have no reward row read for them here and show 0.
    const int money = isSpecialWeek(activity) ? 0 : getMoneyOfClass(activity);
    auto item = MenuItemSpriteScale::itemFromNormalSprite(
        ClassSprite::create(activity, money), nullptr, [this, activity] {
            // Checked at the tap. A locked activity only shows its hint, and the drawer stays open
            // with the week unchanged.
            isLocked(activity, *player) ? functiononUnlock(activity) : selectSubject(activity);
        });
    // A lesson whose row gives 0 coins cannot be chosen, while jobs stay enabled even at 0. This
    // relies on the lessons' ids lying below Activity::Bakery and the jobs' from there on.
    item->setEnabled(money != 0 || activity >= Activity::Bakery);
    return item;
}

int ScheduleLayer::getMoneyOfClass(int activity) const {
    // Practice beyond the cap keeps reading the row of kMostTimesDone.
    const int timesDone = std::min(player->timesDone(activity), kMostTimesDone);
    return gameManager->readFromDataBase(rewardRowOfActivity(activity, timesDone)).integer(kCoins);
}

void ScheduleLayer::selectSubject(int activity) {
    planWeek(selectedWeek, activity);
    onCloseSelectClass();
}

void ScheduleLayer::functiononUnlock(int activity) {
    showUnlockHint(*this, "data/LockClasses.plist", activity);
}

void ScheduleLayer::onCloseSelectClass() {
    // Closing leads back to the wheel, not to the categories, whose drawer selectClass has already
    // dismissed.
    gameManager->screenId = ScreenId::Plan;
    click();
    dismiss(classPanel, kClassDrawer);
}

bool ScheduleLayer::canRepeatLastMonth() const {
    // Needs a full month on record, and energy no lower than tiredness; when the two are equal,
    // repeating is still allowed.
    return std::ssize(player->lastMonthClass) >= kWeeksPerMonth &&
           player->attribute(Attribute::Energy) >= player->attribute(Attribute::Tired);
}

void ScheduleLayer::functiononLast() {
    click();
    if (!canRepeatLastMonth()) return;
    // Replaces whatever has been chosen so far in all the weeks, captions included.
    for (int week = 0; week < kWeeksPerMonth; ++week) planWeek(week, player->lastMonthClass.integer(week));
}

void ScheduleLayer::functiononBack() {
    click();
    Screens::openHub();
}

void ScheduleLayer::onNext() {
    click();
    player->weeks = 1;
    gameManager->monthGameGold = 0;
    // Without an entry for each week the screen stays as it is, and last month's plan is kept for
    // the repeat button.
    if (std::ssize(gameManager->monthPlan) != kWeeksPerMonth) return;
    player->lastMonthClass.clear();
    // functiononLast reads this list by week index, so the entries have to go in from the first
    // week to the last.
    for (const auto& [week, activity] : gameManager->monthPlan)
        player->lastMonthClass.push_back(stringWithInt(activity));
    player->saveProfile();
    Screens::openExecution();
}

void ScheduleLayer::keyBackClicked() {
    // One press closes one drawer, and only from the bare wheel does it leave for the hub. With
    // any other screenId the key does nothing here.
    if (gameManager->screenId == ScreenId::Plan) return Screens::openHub();
    if (gameManager->screenId == ScreenId::PlanWeek) return hideSelectMenu();
    if (gameManager->screenId == ScreenId::PlanActivity) onCloseSelectClass();
}
