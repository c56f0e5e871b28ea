#pragma once

#include "core/girlsObject.h"
#include "minigames/gifts/GiftCatch.h"
#include "minigames/gifts/christmasItem.h"

/// The December game: a sky-ship flies to and fro dropping parcels, and every one that is tapped in time is
/// kept.
class christmasGift : public ColourLayer, public girlsObject {
public:
    christmasGift();

    static Ref<Scene> scene() { return makeScene<christmasGift>(); }

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Starts the game.
    void functionbegan();
    void addFigure();
    /// Drops a parcel, two times in three.
    void timeUpdate();
    /// Catches a parcel.
    void functionclik(christmasItem& gift);
    /// Counts a second down.
    void gameendUpdate();
    /// Pays and shows the catch.
    void endGame();
    /// Returns to the hub.
    static void functionEnd();

    GiftCatch gifts;
    int secondsLeft = 10;

    Sprite* background = nullptr;
    Sprite* figure = nullptr;
    Menu* giftsMenu = nullptr;
    DigitLabel* countdown = nullptr;
};
