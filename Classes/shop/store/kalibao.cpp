/*
 * Shows a panel with a close button and, if the bridge has an offer wall, a button that opens it.
 */
#include "shop/store/kalibao.h"

#include "widgets/Buttons.h"
#include "widgets/PopUp.h"

namespace {

constexpr int kOfferWall = 0;

}  // namespace

bool kalibao::init() {
    Sprite* panel = add(Sprite::fromFile(kTallPanel), windowCentre());
    Menu* menu = panel->add(make<Menu>(Priority::Topmost));
    menu->add(plainButton("button_close.png", [this] { back(); }), {520, 516});
    MenuItem* wall = menu->add(button(KaPoint::LP("coin_btn_tast.png"), [this] { buy(); }),
                               {panel->middle().x, panel->height() * 0.6f});
    const bool hasWall = gameManager->bridge->c2d_canshowOw();
    // Without a wall the button is both disabled and hidden, which leaves the close button alone.
    wall->setEnabled(hasWall);
    wall->setVisible(hasWall);
    return true;
}

void kalibao::buy() {
    click();
    gameManager->bridge->c2d_showWhichQiang(kOfferWall);
}

void kalibao::back() {
    click();
    // Removal may release the pop-up, so it comes last and no member is used after it.
    remove();
}
