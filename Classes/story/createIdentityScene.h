#pragma once

#include <string>

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// The form on which the player names the child and the parent. Confirming it makes a new game's first save.
class createIdentityScene : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<createIdentityScene>(); }

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

private:
    EditBox* addNameBox(Point position);

    void womenMenu() { chooseParent(kFemale); }
    void manMenu() { chooseParent(kMale); }
    /// Lights that parent's picture and offers a name to go with it.
    void chooseParent(int sex);

    /// Takes the spaces from the ends of the names, and shortens those that are still too long.
    void editBoxReturn();
    /// Whether either name, without the spaces at its ends, is a refused word.
    bool checkWordsMingan() const;
    void complete();
    void startGame();
    /// Gives the new game up.
    void quite();

    const SheetHolder sheet{"textures/namehead.plist"};
    Sprite* form = nullptr;
    EditBox* childNameBox = nullptr;
    EditBox* parentNameBox = nullptr;
    MenuItem* motherButton = nullptr;
    MenuItem* fatherButton = nullptr;
    int parentSex = kMale;
};
