#pragma once

#include "core/KALayer.h"
#include "core/girlsObject.h"
#include "widgets/ChoseOnlyMenu.h"

/// The status screen: attributes, battle figures and friendships.
class StateLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<StateLayer>(); }

    bool init() override;
    void keyBackClicked() override;

private:
    void addBoard();
    void addPortrait();
    void addAttributes();
    void addFriends();
    void addHearts(int place, int affection);
    /// Covers a friend who has not been met. Tags count from 1.
    void addUnlockCharaWithTag(int tag);
    /// Says how to meet that friend.
    void unLockConditon(int tag);
    /// A tap on the board; enough of them open the entry for gift codes.
    void functionEgg();
    void functionBackMainLayer();

    const SheetHolder sheet{"textures/Pstate_default.plist"};
    MenuItem* statusBoard = nullptr;
    ChoseOnlyMenu* friendMenu = nullptr;
    int eggTaps = 0;
};
