// The settings panel and the wardrobe panel, which rise from the hub's bottom bar.

#include "month/MainLayer.h"
#include "widgets/MaskLayer.h"

namespace {

// `picture` is part of the file names: 25 gives button_main_251.png and button_main_252.png. `y`
// is the height within the panel.
struct Shelf {
    int category;
    int picture;
    int y;
};
constexpr Shelf kShelves[] = {{WardrobeCategory::Eyes, 25, 496},
                              {WardrobeCategory::Hair, 24, 408},
                              {WardrobeCategory::Clothes, 23, 310},
                              {WardrobeCategory::HeadDress, 26, 222},
                              {WardrobeCategory::Wings, 27, 134}};

constexpr int kPanelColumn = 40;
/// Above the chatter bubble, which would hide buttons that still take the tap.
constexpr int kPanelZ = 4;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBottomMenuSeconds = 0.5f;
/// The side buttons swing this far the other way before they leave, and overshoot by as much when they
/// return.
constexpr Point kSwing{10, 0};
constexpr float kSwingSeconds = 0.2f;

}  // namespace

void MainLayer::functionSetting() {
    click();
    // A second tap on the button closes the panel.
    if (settingPanel) return checkMenuToggle(true, false);
    // Closing the wardrobe enables the side menus again, so it has to come before they are
    // disabled.
    checkMenuToggle(false, true);
    enableSideMenus(false);
    settingToggle->setState(1);
    settingPanel = raisePanel({64, 108}, "main_pop_1.png", 0.4f, 132);
    settingPanel->add(button("button_main_menu1.png", "button_main_menu2.png", onHome), {kPanelColumn, 252});
    const auto sound =
        toggleButton("button_main_sound1.png", "button_main_sound2.png", [this] { onSound(); });
    // State 1 is the picture for sound switched off.
    settingPanel->add(sound, {kPanelColumn, 156})->setState(GameAudio::isOn() ? 0 : 1);
}

void MainLayer::onSound() {
    gameManager->toggleSounds();
}

void MainLayer::onHome() {
    Screens::openTitle();
}

void MainLayer::functionClothes() {
    click();
    if (wardrobeOpen) return checkMenuToggle(false, true);
    checkMenuToggle(true, false);
    // Set before the delay, so that a second tap within 0.1 seconds already counts as closing.
    wardrobeOpen = true;
    buttonSecontMoveOut();
    enableSideMenus(false);
    wardrobeToggle->setState(1);
    after(0.1f, [this] { showClothes(); });
}

void MainLayer::showClothes() {
    // The panel may have been closed during the delay, or closed and opened again, in which case
    // two of these calls are due and only the first may build.
    if (!wardrobeOpen || wardrobePanel) return;
    wardrobePanel = raisePanel({576, 192}, "main_pop_2.png", 0.5f, 202);
    for (const Shelf& shelf : kShelves) {
        wardrobePanel->add(button(fmt::format("button_main_{}1.png", shelf.picture),
                                  fmt::format("button_main_{}2.png", shelf.picture),
                                  [this, category = shelf.category] { functionGoClothes(category); }),
                           {kPanelColumn, shelf.y});
    }
}

// The outline is only measured, not shown: taking off its middle makes button places count from
// its lower left corner. The panel starts `rise` below its final place.
Menu* MainLayer::raisePanel(Point centre, const std::string& outline, float seconds, float rise) {
    Menu* panel = add(make<Menu>(), centre - Sprite::fromFrame(outline)->middle(), kPanelZ);
    panel->setEnabled(false);
    panel->run(
        sequence(moveBy(seconds, {0, rise}, Ease::BackOut), call([panel] { panel->setEnabled(true); })));
    return panel;
}

// Settings are open when their panel exists, but the wardrobe is open as soon as its flag is set.
// That is why `close` accepts a panel not yet built: the toggle and the side menus must still be
// put back.
void MainLayer::checkMenuToggle(bool closeSetting, bool closeWardrobe) {
    const auto close = [this](Weak<Menu>& panel, ToggleItem& toggle) {
        if (panel) panel->remove();
        panel = nullptr;
        toggle.setState(0);
        enableSideMenus(true);
    };
    if (closeSetting && settingPanel) close(settingPanel, *settingToggle);
    if (closeWardrobe && std::exchange(wardrobeOpen, false)) {
        close(wardrobePanel, *wardrobeToggle);
        buttonSecontMoveIn();
    }
}

void MainLayer::functionGoClothes(int category) {
    click();
    gameManager->wardrobeCategory = category;
    // Also starts the side buttons on their way back, which `moveSideMenus` below stops and
    // replaces.
    checkMenuToggle(true, true);
    bottomBar->run(moveTo(kSlideSeconds, barOffStage()));
    goldBar->moveOut();
    const Point away{windowCentre().x, 0};
    moveSideMenus(moveBy(kSlideSeconds, away), moveBy(kSlideSeconds, -away));
    // Hands the child's present scale on; breathing keeps changing it.
    if (avatar) gameManager->avatarScale = avatar->scale();
    add(MaskLayer::createWithPriority(Priority::Topmost));
    // Waits just as long as the bar and the side buttons take to leave.
    after(kSlideSeconds, callclothestui);
}

void MainLayer::callclothestui() {
    Screens::openWardrobe();
}

void MainLayer::enableSideMenus(bool enabled) {
    for (Menu* menu : {talkMenu, missionMenu, guideMenu, featherMenu, loginGiftMenu, restMenu}) {
        // Several of these menus are made only under some condition, so any of them may be null.
        if (menu) menu->setEnabled(enabled);
    }
}

void MainLayer::moveSideMenus(const Action& right, const Action& left) {
    for (Menu* menu : {talkMenu, restMenu, missionMenu, guideMenu, loginGiftMenu}) {
        if (!menu) continue;
        // Drops a movement still under way, so that quick taps do not leave two of them pulling at
        // a menu.
        menu->stopActions();
        // The login gift is the one menu here that stands on the left.
        menu->run(menu == loginGiftMenu ? left : right);
    }
}

void MainLayer::buttonSecontMoveOut() {
    // Right menus end at a fixed offset of one window width; the left one moves half a width from
    // where it is.
    moveSideMenus(sequence(moveBy(kSwingSeconds, -kSwing), moveTo(kSlideSeconds, {windowSize().width, 0})),
                  sequence(moveBy(kSwingSeconds, kSwing), moveBy(kSlideSeconds, {-windowCentre().x, 0})));
}

// The first move goes to a fixed offset, so the menus come home from wherever they were stopped. A
// right menu goes to -10 and then moves by 10, which ends at 0.
void MainLayer::buttonSecontMoveIn() {
    const auto swingBack = [](Point swing) {
        return sequence(moveTo(kSlideSeconds, swing, Ease::BackIn), moveBy(kSwingSeconds, -swing));
    };
    moveSideMenus(swingBack(-kSwing), swingBack(kSwing));
}

void MainLayer::buttonsMenuMoveOut() {
    // Disabled at once, so its buttons cannot be tapped while they leave.
    bottomMenu->setEnabled(false);
    bottomMenu->stopActions();
    bottomMenu->run(moveTo(kBottomMenuSeconds, KaPoint::spIOS1(1080, 0)));
}

void MainLayer::buttonsMenuMoveIn() {
    bottomMenu->setEnabled(true);
    bottomMenu->stopActions();
    // An empty point is the menu's own place in the bar. Its buttons take taps again before it
    // gets there.
    bottomMenu->run(moveTo(kBottomMenuSeconds, {}));
}
