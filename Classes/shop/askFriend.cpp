/*
 * Offers the boy's pack on a panel with a buy and a close button, and goes away after either one,
 * even when the purchase could not be started.
 */
#include "shop/askFriend.h"

#include "shop/Products.h"
#include "shop/Purchases.h"
#include "widgets/Buttons.h"
#include "widgets/PopUp.h"

bool askFriend::init() {
    initUI();
    return true;
}

void askFriend::initUI() {
    Sprite* panel = add(Sprite::fromFile(KaPoint::LP("login/jl_pop_0.jpg")), KaPoint::spIOS1(320, 490));
    popIn(*panel);
    Menu* menu = panel->add(make<Menu>(Priority::OverPopUp));
    menu->add(button(KaPoint::LP("login/jl_btn_pop_1.png"), [this] { functionBuy(); }), {256, 66});
    menu->add(button("button_close.png", [this] { functionQuit(); }), {512, 648});
}

void askFriend::functionBuy() {
    click();
    // Asked before the payment, so that nothing is bought that could not be recorded; on a refusal
    // `mayStart` itself tells the player why.
    if (Purchases::mayStart()) gameManager->bridge->c2d_pay(kBoyPack);
    remove();
}
