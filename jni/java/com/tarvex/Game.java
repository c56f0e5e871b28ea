package com.tarvex;

/**
 * How a Java host starts and drives the game in libfivesprings.so. Call everything from the thread that called
 * {@link #start}; the game calls the host's class com.tarvex.Tarvex on that thread too.
 *
 * <p>The game's window takes the mouse and the keyboard by itself. The input methods here are for a host that
 * has input of its own.
 */
public final class Game {
    static {
        System.loadLibrary("fivesprings");
    }

    private Game() {}

    /** The screen's density that the four-argument {@link #start(String, String, int, int)} takes. */
    public static final float USUAL_DOTS_PER_INCH = 160;

    /**
     * Opens a window of this size in pixels, on a screen of this many pixels to the inch, and launches the
     * game. The density sets how far a finger goes before its touch scrolls rather than taps. The save folder
     * is made if it is missing, and is the game's alone until {@link #stop}.
     *
     * <p>False, with one line on standard error that says why, if a game runs already, if another process has
     * the save folder, if the resources are missing, empty or a file, if the save folder is null or empty, if a
     * side is not 64 to 8192 pixels, if the density is not a finite number above 0, or if no window opens.
     */
    public static native boolean start(
            String resourceFolder, String saveFolder, int width, int height, float dotsPerInch);

    /** The same on a screen of {@link #USUAL_DOTS_PER_INCH}. */
    public static boolean start(String resourceFolder, String saveFolder, int width, int height) {
        return start(resourceFolder, saveFolder, width, height, USUAL_DOTS_PER_INCH);
    }

    /** Plays and draws one frame that lasts this long. False once the game has asked to quit. */
    public static native boolean frame(float seconds);

    /** Ends the game and closes its window. It can be started again. */
    public static native void stop();

    public static native void enterBackground();

    public static native void enterForeground();

    // The finger, in design points: 640 across, counted from the bottom left.

    public static native void touchBegan(float x, float y);

    public static native void touchMoved(float x, float y);

    public static native void touchEnded(float x, float y);

    public static native void touchCancelled();

    public static native void pressBack();

    public static native void typeText(String text);
}
