#pragma once

#include <string>

/// The Java class that the bridge calls.
inline constexpr char kJavaClass[] = "com/tarvex/Tarvex";

/// The bridge to the application's Java side: one member for each of its static methods. A method that is
/// missing is logged, and answers false, 0 or the empty text. What follows from a call (a purchase, the end
/// of a video) comes back later, through the shop's callbacks.
class Tarvex_android {
public:
    // The store.
    void c2d_pay(int productIndex);
    void c2d_restore();
    std::string c2d_get_price(int productIndex);
    /// Opens the entry of a gift code.
    void c2d_redeem();

    // Advertisements.
    void c2d_ShowInterstitialAd();
    /// Shows and hides the banner.
    void c2d_showAd();
    void c2d_hideAd();
    /// Every how many months the hub shows an interstitial; 0 for never.
    int c2d_getShowMonth();
    /// Whether there is a rewarded video, and playing it.
    bool c2d_canshowTV();
    void c2d_showTV();
    /// Whether the shop offers free coins, whether there is an offer wall, and opening one.
    bool c2d_canShowQiang();
    bool c2d_canshowOw();
    void c2d_showWhichQiang(int wall);

    // Pages.
    void c2d_moregames();
    void c2d_goContact();
    /// Shares the game.
    void c2d_goShare();
    /// Shares a picture of the album. The first share of each pays coins, whatever becomes of it.
    void c2d_goShare(int photo);
    /// Whether there is a strategy guide, and opening it.
    bool canShowGBA();
    void showGBA();

    // Switches.
    /// 1 if the game starts with sound; -1 if the method is missing.
    int c2d_get_ismusic();
    /// Whether purchases earn a bonus of golden feathers.
    bool everyDayPopBoxOnOff();
    /// Whether there is a daily login reward.
    bool c2d_canEveryDay();
    /// The distribution channel.
    int c2d_qudao();
    /// 1 if the game asks its own question before quitting.
    int c2d_isGameExitAlert();

    void c2d_exit_game();
};
