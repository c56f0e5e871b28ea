package com.tarvex;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/**
 * Tells a tap from a drag on a list: the album's first ending, which a press opens over the album. The title
 * must show the album, so the save must hold a game: {@link #useSavedGame} puts one in place.
 */
final class Drags {
    /** How far a finger goes on the screen before its touch scrolls and presses nothing. */
    static final float DRAG_INCHES = 7 / 160f;

    private static final float DESIGN_WIDTH = 640;
    /** A move this much short of the distance, or past it, is told apart from it. */
    private static final float NEAR_PIXELS = 0.25f;

    // In design points: the title's album and share buttons, the album's first ending and its close button.
    private static final float[] ALBUM = {320, 224};
    private static final float[] SHARE = {320, 108};
    private static final float[] FIRST_ENDING = {320, 714};
    private static final float[] CLOSE = {592, 864};

    private Drags() {}

    /** Copies the save of a game played, from the folder that the environment's PLAYED_SAVE names. */
    static void useSavedGame(String saveFolder) throws IOException {
        String name = "ZUD_Default.bin";
        Files.copy(Path.of(System.getenv("PLAYED_SAVE"), name), Path.of(saveFolder, name),
                StandardCopyOption.REPLACE_EXISTING);
    }

    /** Fails unless, from the title, a move just past 7/160 inch drags and one just short of it presses. */
    static void checkDistance(int windowWidth, float dotsPerInch) {
        float pixels = DRAG_INCHES * dotsPerInch;
        String where = pixels + " pixels, 7/160 inch at " + dotsPerInch + " dpi";
        if (presses(pixels + NEAR_PIXELS, windowWidth)) throw new AssertionError("no drag just past " + where);
        // What is pressed stays open over the album, so this comes last.
        if (!presses(pixels - NEAR_PIXELS, windowWidth)) throw new AssertionError("a drag short of " + where);
    }

    /**
     * Whether a touch on the album's first ending that goes this many pixels along the list and lifts there presses
     * it. A press keeps the album from closing, so the share button of the title is not there to be tapped.
     */
    private static boolean presses(float pixels, int windowWidth) {
        tap(ALBUM);
        float end = FIRST_ENDING[1] - pixels * DESIGN_WIDTH / windowWidth;
        Game.touchBegan(FIRST_ENDING[0], FIRST_ENDING[1]);
        Game.touchMoved(FIRST_ENDING[0], end);
        Game.touchEnded(FIRST_ENDING[0], end);
        play();
        tap(CLOSE);
        Tarvex.calls.clear();
        tap(SHARE);
        return !Tarvex.calls.contains("share");
    }

    private static void tap(float[] point) {
        Game.touchBegan(point[0], point[1]);
        Game.touchEnded(point[0], point[1]);
        play();
    }

    private static void play() {
        for (float played = 0; played < 1; played += 0.1f) Game.frame(0.1f);
    }
}
