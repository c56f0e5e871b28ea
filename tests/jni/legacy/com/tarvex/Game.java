package com.tarvex;

/** The game's Java class as hosts built before the screen's density was told have it: start takes four arguments. */
public final class Game {
    static {
        System.loadLibrary("fivesprings");
    }

    private Game() {}

    public static native boolean start(String resourceFolder, String saveFolder, int width, int height);

    public static native boolean frame(float seconds);

    public static native void stop();

    public static native void touchBegan(float x, float y);

    public static native void touchMoved(float x, float y);

    public static native void touchEnded(float x, float y);
}
