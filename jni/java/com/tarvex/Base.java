package com.tarvex;

/**
 * How a Java host tells the game what its store has done. Call these while the game runs, from the thread that
 * called {@link Game#start}. The game checks no receipt.
 */
public class Base {
    static {
        System.loadLibrary("fivesprings");
    }

    /** A product, 1 to 19, was paid for. Any other number grants nothing and is logged as an error. */
    public native void cpay(int productIndex);

    /**
     * A pack that was bought earlier is restored. 9090 instead says that a rewarded video has ended. Any other
     * number restores nothing and is logged as an error.
     */
    public native void crestorepay(int productIndex);

    /** A gift code was redeemed. */
    public native void redeemcoin(int coins);

    /** The review page was opened. */
    public native void comment();
}
