/*
 * Forwards the game's requests to static methods of one Java class. Each member gives its Java
 * method's name and signature; invoke logs and makes the call, and ask goes through invoke to turn
 * the answer into a plain value, with a fallback when none of the wanted type comes. Sharing a
 * picture also changes the player's profile before the call.
 */
#include "core/Tarvex_android.h"

#include "core/GameManager.h"
#include "engine/platform/JavaCaller.h"

namespace {

constexpr int kFirstShareCoins = 300;

/// A static method of the Java class.
struct Method {
    const char* name;
    // The JNI signature, which must agree with the Java method and the arguments passed: "(I)V"
    // takes one int and returns nothing, "()Z" returns a boolean.
    const char* signature;
    /// The line logged before the call; without one, the name is logged.
    const char* trace = nullptr;
};

// An empty answer is logged and handed on, so callers carry on without it. Having a trace also
// picks the wording of that failure line.
std::optional<JavaValue> invoke(const Method& method, std::vector<int> arguments = {}) {
    logDebug("{}", method.trace ? method.trace : method.name);
    auto answer =
        director().java().callStatic({kJavaClass, method.name, method.signature, std::move(arguments)});
    if (!answer) logDebug("{} {}", method.name, method.trace ? "not found" : "此函数不存在");
    return answer;
}

// T has to match the signature's return type: an int answer asked for as bool would give the
// fallback, not a conversion.
template <class T>
T ask(const Method& method, T missing = {}, std::vector<int> arguments = {}) {
    const auto answer = invoke(method, std::move(arguments));
    const T* value = answer ? std::get_if<T>(&*answer) : nullptr;
    return value ? *value : missing;
}

}  // namespace

void Tarvex_android::c2d_pay(int productIndex) {
    invoke({"c2d_pay", "(I)V"}, {productIndex});
}

void Tarvex_android::c2d_restore() {
    invoke({"c2d_restore", "()V", "try to c2d_restore"});
}

std::string Tarvex_android::c2d_get_price(int productIndex) {
    return ask<std::string>({"c2d_get_price", "(I)Ljava/lang/String;"}, "", {productIndex});
}

void Tarvex_android::c2d_redeem() {
    invoke({"c2d_redeem", "()V"});
}

void Tarvex_android::c2d_ShowInterstitialAd() {
    invoke({"c2d_ShowInterstitialAd", "()V", "try to c2d_ShowInterstitialAd"});
}

void Tarvex_android::c2d_showAd() {
    invoke({"c2d_showAd", "()V", "try to c2d_showAd"});
}

void Tarvex_android::c2d_hideAd() {
    invoke({"c2d_hideAd", "()V", "try to c2d_hideAd"});
}

int Tarvex_android::c2d_getShowMonth() {
    return ask<int>({"c2d_getShowMonth", "()I"});
}

bool Tarvex_android::c2d_canshowTV() {
    return ask<bool>({"c2d_canshowTV", "()Z"});
}

void Tarvex_android::c2d_showTV() {
    logDebug("播放视频");
    invoke({"c2d_showTV", "()V", "try to c2d_showTV"});
}

bool Tarvex_android::c2d_canShowQiang() {
    // Java answers with an int here, and 1 alone means yes; a missing method gives 0 and so false.
    return ask<int>({"c2d_canShowQiang", "()I", "get c2d_canShowQiang"}) == 1;
}

bool Tarvex_android::c2d_canshowOw() {
    return ask<bool>({"c2d_canshowOw", "()Z"});
}

void Tarvex_android::c2d_showWhichQiang(int wall) {
    invoke({"c2d_showWhichQiang", "(I)V"}, {wall});
}

void Tarvex_android::c2d_moregames() {
    invoke({"c2d_moregames", "()V", "try to moregames"});
}

void Tarvex_android::c2d_goContact() {
    invoke({"c2d_goContact", "()V", "try to goContact"});
}

void Tarvex_android::c2d_goShare() {
    invoke({"c2d_goShare", "()V", "try to c2d_goShare"});
}

void Tarvex_android::c2d_goShare(int photo) {
    Player& player = *GameManager::shareGameManager()->player;
    // Sharing photo 5 twice pays 300 coins once, since addOnce refuses the second "5", but counts
    // towards weixinNum both times.
    player.grantFromOutside([photo](Player& sharer) {
        if (sharer.weixinArray.addOnce(photo)) sharer.addGold(kFirstShareCoins);
        sharer.weixinNum = saturatingAdd(sharer.weixinNum, 1);
    });
    player.saveWorldProfile();
    invoke({"c2d_goShare", "(I)V"}, {photo});
}

bool Tarvex_android::canShowGBA() {
    return ask<int>({"c2d_canShowGBA", "()I", "get canShowGBA"}) == 1;
}

void Tarvex_android::showGBA() {
    invoke({"c2d_showGBA", "()V", "try to c2d_showGBA"});
}

int Tarvex_android::c2d_get_ismusic() {
    // The fallback is -1 so that a missing method can be told from one that answers 0.
    return ask<int>({"c2d_get_ismusic", "()I"}, -1);
}

bool Tarvex_android::everyDayPopBoxOnOff() {
    return ask<bool>({"everyDayPopBoxOnOff", "()Z"});
}

bool Tarvex_android::c2d_canEveryDay() {
    return ask<bool>({"c2d_canEveryDay", "()Z"});
}

int Tarvex_android::c2d_qudao() {
    return ask<int>({"c2d_qudao", "()I"});
}

int Tarvex_android::c2d_isGameExitAlert() {
    return ask<int>({"c2d_isGameExitAlert", "()I"});
}

void Tarvex_android::c2d_exit_game() {
    invoke({"c2d_exit_game", "()V"});
}
