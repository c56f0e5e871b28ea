#pragma once

#include "core/KALayer.h"
#include "core/girlsObject.h"
#include "widgets/PopUp.h"

/// The shop: the purse, three tabs and the page of the chosen one. It follows the purchases that complete
/// while it is shown, and always closes to the hub.
class MainStore : public KALayer, public girlsObject {
public:
    /// `tab` is a `StoreTab`.
    explicit MainStore(int tab) { gameManager->storeTab = tab; }
    ~MainStore() override;

    static Ref<Scene> scene(int tab) { return makeScene<MainStore>(tab); }

    bool init() override;

    /// Shows the coin packs.
    void turntotheGold() { turnTo(StoreTab::Coins); }
    /// Shows the packs, built anew even if they are shown already.
    void turntotheClose();
    /// Shows the items.
    void turntotheThing() { turnTo(StoreTab::Items); }

    /// Brings the purse up to date.
    void updateShow();

    /// Opens an empty pop-up, which stays in front when the page changes.
    PopUp* addPopUp();

    /// The shop that exists now, if any.
    static inline MainStore* pMainStore = nullptr;

    TextList thingOrder;       ///< The items on offer during this visit.
    bool thingRefresh = true;  ///< They are still to be drawn.

private:
    void initBg();
    /// Adds an invisible button that keeps taps from whatever lies beneath it.
    void addTouchStrip(Size size, Point position);
    void addTabs();
    void turnTo(int tab);
    void showPage(int tab);
    void refreshTheMenu();

    /// A pack was bought or restored.
    void refreshIap();
    /// Shows the purchase bonus, if the last purchase earned one.
    void fullTips();
    /// Takes it away.
    void tipsCallBack();
    /// The close button.
    void functionBack();
    static void quitScene();

    SheetHolder sheets{KaPoint::LP("textures/pstoyText_default.plist")};
    Sprite* board = nullptr;
    Menu* tabs = nullptr;
    DigitLabel* goldDigits = nullptr;
    Weak<Layer> page;
    Weak<Menu> bonus;
};
