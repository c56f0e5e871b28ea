#pragma once

#include "core/KALayer.h"

class PlayerSprite;

/// What the hub knows of the missions layer.
class MissionBoard : public KALayer {
public:
    virtual bool hasOpenMissions() const = 0;
    /// Tests the open missions anew; true if one can be claimed.
    virtual bool DetectionMisson() = 0;
    /// Opens the list.
    virtual void show() = 0;
};

/// The way to the screens of other folders; app/Screens.cpp knows their classes. Each `open` function
/// replaces the running scene, and each `make` function gives a layer for the caller to add.
namespace Screens {

void openTitle();
void openHub();
void openEnding();

/// `tab` is a `StoreTab`.
void openShop(int tab);
/// The login-reward window; tab 0 is the daily reward.
void openLoginWindow(int tab);
/// Opens at the game manager's `wardrobeCategory`.
void openWardrobe();

/// Plays the week that the player's `weeks` names, or sums the month up.
void openExecution();

// The special weeks. Each ends by counting the week as done and opening the execution.
void openTownMap();
void openBattleIntro();
void openLinkGame();

// The yearly games, which return to the hub.
void openCardFlip();
void openGiftCatching();

/// The event player, with its first row started. `avatar`, which may be null, takes its centre stage.
Ref<ScriptedEvent> makeEvent(int event, PlayerSprite* avatar);
Ref<MissionBoard> makeMissions();
/// The pop-up that offers the pack with the boy.
Ref<Node> makeBoyOffer();

/// Whether the wardrobe was left by its back button, so that the hub opens its panel again. Asking clears it.
bool takeWardrobePanelRequest();

}  // namespace Screens
