/*
 * Shows the settings panel over the title, with one button for the contact page and one to close.
 * While it is open, screenId is Settings; quite() sets it back to Title before the layer removes
 * itself.
 */
#include "story/SetLayer.h"

#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"

bool SetLayer::init() {
    logDebug("Mission Layer init");
    enableTouch(Priority::Screen);
    setBackKeyEnabled(true);
    gameManager->screenId = ScreenId::Settings;

    addBackground(*this, kTitleBackground);
    Sprite* panel = add(Sprite::fromFile(KaPoint::LP("setup_sound_and_boutus.png")), windowCentre());
    Menu* menu = panel->add(make<Menu>());
    menu->add(button("button_close.png", [this] { quite(); }), {584, 712});
    menu->add(button("butter_messageus.png", [this] { gocredit(); }), {312, 112});
    return true;
}

void SetLayer::gocredit() {
    click();
    gameManager->bridge->c2d_goContact();
}

void SetLayer::quite() {
    click();
    gameManager->screenId = ScreenId::Title;
    remove();
}

void SetLayer::keyBackClicked() {
    // The key counts only while screenId still names this panel.
    if (gameManager->screenId == ScreenId::Settings) quite();
}
