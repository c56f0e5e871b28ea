package com.tarvex;

/** A host built against the four-argument start still starts, plays and stops the game, on a screen of 160 dpi. */
public final class LegacyHostTest {
    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }

    public static void main(String[] arguments) throws java.io.IOException {
        Drags.useSavedGame(arguments[1]);
        check(Game.start(arguments[0], arguments[1], 160, 240), "the game starts");
        for (float played = 0; played < 2; played += 0.1f) check(Game.frame(0.1f), "the game runs");
        Drags.checkDistance(160, 160);
        Game.stop();
        check(!Game.frame(0.1f), "the game has stopped");
    }
}
