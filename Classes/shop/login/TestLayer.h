#pragma once

#include "core/girlsObject.h"

class ChoseOnlyMenu;

/// The pages of the login window.
namespace LoginTab {
inline constexpr int Daily = 0;
inline constexpr int Bonus = 1;
inline constexpr int GiftBag = 2;
}  // namespace LoginTab

/// The login-reward window: the daily board and, while they have something to offer, the purchase bonus and
/// the gift bag. It closes to the hub.
class TestLayer : public Layer, public girlsObject {
public:
    /// `startTab` is a `LoginTab`.
    explicit TestLayer(int startTab) : startTab(startTab) {}

    static Ref<Scene> createScene(int tab) { return makeScene<TestLayer>(tab); }

    bool init() override;

private:
    /// Adds the panel with its close button and its tabs.
    void initLoginRwardUI();
    void addTab(int tab, int x);
    /// Shows a tab as chosen, and its page.
    void setSelectBtn(int tab);
    /// A tab was tapped.
    void btnCallCallBack(const MenuItem& sender) { showPage(sender.tag()); }
    void showPage(int tab);
    /// Returns to the hub.
    static void onCloseCallBack();

    int startTab;
    ChoseOnlyMenu* tabs = nullptr;
    Weak<Layer> page;
};
