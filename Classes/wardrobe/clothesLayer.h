#pragma once

#include <string>
#include <vector>

#include "avatar/PlayerSprite.h"
#include "avatar/WardrobeLists.h"
#include "core/KALayer.h"
#include "wardrobe/Exchange.h"
#include "wardrobe/clothMenuItem.h"
#include "widgets/KaScrollview.h"
#include "widgets/PopUp.h"
#include "widgets/goldLayer.h"

/// The wardrobe: the child, and one shelf of items to wear, try on, buy or exchange. Its pop-ups are in
/// clothesLayerPopUps.cpp.
class clothesLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<clothesLayer>(); }

    /// The picture of an item on the shelf of a `WardrobeCategory`.
    static std::string iconOf(int category, int item);

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void keyBackClicked() override;

    /// The wardrobe was left by its back button, so the hub opens its wardrobe panel again.
    static inline bool isActiveClothesButton = false;

private:
    /// The room and the child.
    void initBG();
    void addPanel();
    /// The list of items.
    void initTheScrollview();
    Ref<clothMenuItem> makeItemButton(const std::string& item);
    /// The `OutfitSlot` of this shelf; empty for the eyes. The hair shelf also holds items for the back.
    std::string shelfSlot() const;
    std::string slotOf(const std::string& item) const;
    std::string wornIn(const std::string& slot) const;
    void showBadge(clothMenuItem& button) const;

    /// A tap on an item that is owned or for sale.
    void functionClosth(clothMenuItem& button);
    void wearEyes(int style);
    /// Puts an item on (0 takes one off), with its bonus, and saves.
    void wear(const std::string& slot, int item);
    /// Moves the worn mark of one kind to an item.
    void newArrowWithID(int item, const std::string& kind);

    /// The back button.
    void allUp();
    /// Saves, slides everything away and returns to the hub.
    void functionWearAndQuit();

    // Buying and exchanging.
    Sprite* openItemPopUp(const std::string& picture, const std::string& cancelButton);
    void closeItemPopUp();
    void showAlertWithBuy(clothMenuItem& button);
    void alertFunctionBuy(clothMenuItem& button);
    void alertFunctionCancel();
    /// A tap on an exchange item.
    void functionPiecesAlert(clothMenuItem& button);
    void showAlertWithPieces(clothMenuItem& button, const std::vector<Payment>& cost);
    /// The exchange button for clothes. The pieces are not used up.
    void alerFucntctionPieceBuy(clothMenuItem& button) { acquire(button); }
    /// The exchange button for wings.
    void alerFucntctionWingsBuy(clothMenuItem& button, const std::vector<Payment>& cost);
    /// Makes the item the player's, and wears it.
    void acquire(clothMenuItem& button);

    const SheetHolder sheet{"textures/Pclothes_default.plist"};
    const int category = gameManager->wardrobeCategory;
    const WardrobeLists lists{player->getAgeGroup()};
    PlayerSprite* avatar = nullptr;
    Sprite* listPanel = nullptr;
    Menu* backMenu = nullptr;
    goldLayer* goldBar = nullptr;
    KaScrollview* itemList = nullptr;
    std::vector<clothMenuItem*> itemButtons;
    Weak<PopUp> buyPopup;
};
