#pragma once

#include "core/girlsObject.h"
#include "minigames/gifts/GiftCatch.h"
#include "minigames/gifts/christmasItem.h"
#include "widgets/Traced.h"

/// The December game: a sky-ship flies to and fro dropping parcels, and every one that is tapped in time is
/// kept.
class christmasGift : public Traced<ColourLayer>, public girlsObject {
public:
    christmasGift();

    static Ref<Scene> scene() { return makeScene<christmasGift>(); }

    bool init() override;

private:
    /// Starts the game.
    void functionbegan();
    /// Sets the ship flying, over an empty sky.
    void intibegan();
    /// Drops a parcel, two times in three.
    void timeUpdate();
    /// Drops one from where the ship is.
    void initItme();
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
