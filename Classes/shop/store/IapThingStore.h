#pragma once

#include "shop/store/StorePage.h"

/// The shop's page of items, which are bought with coins and change the child's attributes at once. An item's
/// id is that of its reward row. Only a running shop can hold this page.
class IapThingStore : public StorePage {
public:
    bool init() override;

private:
    /// The items of this visit to the shop, drawn when they are first asked for.
    static const TextList& calcOrder();

    void initScrollview(const TextList& items);
    /// Fills a list of that height with the rows of the items.
    void initGoldStore(const TextList& items, int height);
    void functionIAP(int item) override;

    /// Adds a rolled reward row to the attributes, none of which falls below 0.
    void changeAtt(const TextDict& reward);

    // The pop-ups belong to the shop and may outlive the page, so nothing of theirs refers to it.
    static void showReceipt(const TextDict& reward);
    /// The receipt was closed.
    static void onClose2();
    /// Says that the coins do not suffice, and offers the coin packs.
    static void nomoneyAlertd();
    /// That offer was declined.
    static void onCloseNoMoneyBg();
    /// It was taken.
    static void nomoneyAndTurnIAP();
};
