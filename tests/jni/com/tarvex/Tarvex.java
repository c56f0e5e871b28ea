package com.tarvex;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** A small Java side that notes its calls. It has no c2d_getShowMonth. */
public final class Tarvex {
    static final List<String> calls = new ArrayList<>();
    /** Runs within c2d_exit_game. */
    static Runnable onExit = () -> {};

    private static WeakReference<String> lastPrice = new WeakReference<>(null);

    public static int c2d_get_ismusic() {
        calls.add("ismusic");
        return 1;
    }

    public static int c2d_qudao() {
        return 5;
    }

    public static boolean c2d_canEveryDay() {
        return true;
    }

    public static boolean c2d_canshowTV() {
        return false;
    }

    public static String c2d_get_price(int product) {
        if (product == 0) return null;
        if (product < 0) throw new IllegalArgumentException("no such product");
        String price = product + ",99 € 🌸";
        lastPrice = new WeakReference<>(price);
        return price;
    }

    public static void c2d_pay(int product) {
        calls.add("pay " + product);
    }

    public static void c2d_goShare() {
        calls.add("share");
    }

    public static void c2d_goShare(int photo) {
        calls.add("share " + photo);
    }

    public static void c2d_ShowInterstitialAd() {
        calls.add("interstitial");
    }

    public static void c2d_exit_game() {
        onExit.run();
    }

    // For the tests to ask.

    public static String callsSoFar() {
        return String.join(", ", calls);
    }

    public static boolean isLastPriceReleased() {
        System.gc();
        return lastPrice.get() == null;
    }
}
