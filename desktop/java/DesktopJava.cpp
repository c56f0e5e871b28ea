/*
 * Keeps a table from method names to functions, which the constructor fills group by group and
 * callStatic looks up. An entry gives a fixed answer, works one out during the call, or posts its
 * work to the director and returns an empty value at once. What posted work leads to, such as a
 * question, a message or a purchase, therefore comes after the call has returned.
 */
#include "desktop/java/DesktopJava.h"

#include "core/Prelude.h"
#include "core/Tarvex_android.h"
#include "core/ZelUserDefault.h"
#include "desktop/java/SandboxStore.h"
#include "shop/Purchases.h"

namespace {

/// The distribution channel whose title has every button.
constexpr int kFullChannel = 5;

JavaValue soundAsLastLeft(const JavaCall&) {
    const ZelUserDefault* store = ZelUserDefault::shared();
    // Music counts as on until a choice has been stored: no entry gives 1, and a stored false
    // gives 0.
    return !store->contains(kMusicSwitch) || store->loadBool(kMusicSwitch) ? 1 : 0;
}

int productOf(const JavaCall& call) {
    // Without arguments the product is 0, which has no price in SandboxStore.
    return call.arguments.empty() ? 0 : call.arguments.front();
}

}  // namespace

DesktopJava::DesktopJava() {
    addSwitches();
    addStore();
    addAdvertisements();
    addPages();
    defer("c2d_exit_game", [] { director().quit(); });
}

std::optional<JavaValue> DesktopJava::callStatic(const JavaCall& call) {
    const auto method = methods.find(call.method);
    // Another class or an unknown name gives no value at all, unlike the empty JavaValue of a
    // method without a result.
    if (call.className != kJavaClass || method == methods.end()) return std::nullopt;
    return method->second(call);
}

void DesktopJava::addSwitches() {
    methods["c2d_get_ismusic"] = soundAsLastLeft;
    answer("c2d_qudao", kFullChannel);
    answer("c2d_isGameExitAlert", 1);
    answer("c2d_canEveryDay", true);
    answer("everyDayPopBoxOnOff", true);
    answer("c2d_canShowGBA", 0);
}

void DesktopJava::addStore() {
    methods["c2d_get_price"] = [](const JavaCall& call) { return SandboxStore::price(productOf(call)); };
    methods["c2d_pay"] = [](const JavaCall& call) {
        // Captures the product's number rather than the call, whose reference may no longer be
        // valid when the posted work runs.
        director().post([product = productOf(call)] { SandboxStore::offer(product); });
        return JavaValue();
    };
    defer("c2d_restore", SandboxStore::restorePacks);
}

void DesktopJava::addAdvertisements() {
    for (const char* method : {"c2d_ShowInterstitialAd", "c2d_showAd", "c2d_hideAd"}) answer(method, {});
    answer("c2d_getShowMonth", 0);
    answer("c2d_canShowQiang", 0);
    answer("c2d_canshowOw", false);
    answer("c2d_canshowTV", true);
    // No video is played: the next thing the game hears is that it is over.
    defer("c2d_showTV", [] { Purchases::crestorepay(Purchases::kVideoOver); });
}

void DesktopJava::addPages() {
    notice("c2d_moregames", "More games", "The desktop edition has no page of other games.");
    notice("c2d_goContact", "Contact", "The desktop edition has no contact page.");
    notice("c2d_showGBA", "Guide", "The desktop edition has no strategy guide.");
    notice("c2d_showWhichQiang", "Free coins", "The desktop edition has no offers.");
    notice("c2d_goShare", "Share", "The desktop edition has nowhere to share to.");
    notice("c2d_redeem", "Gift code", "The desktop edition has no gift codes.");
}

void DesktopJava::answer(const std::string& method, JavaValue value) {
    // Assigning replaces an earlier entry, so a name defined twice keeps its last definition.
    methods[method] = [value = std::move(value)](const JavaCall&) { return value; };
}

void DesktopJava::defer(const std::string& method, std::function<void()> work) {
    methods[method] = [work = std::move(work)](const JavaCall&) {
        // The work stays in the table, so the method can be called again.
        director().post(work);
        return JavaValue();
    };
}

void DesktopJava::notice(const std::string& method, const std::string& title, const std::string& text) {
    defer(method, [title, text] { director().showMessage(title, text); });
}
