package com.tarvex;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Starts the game from Java, drives it to the title and lets it quit, again and again in one process. */
public final class HostTest {
    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what + "; calls so far: " + Tarvex.calls);
    }

    static void play(float seconds) {
        for (float played = 0; played < seconds; played += 0.1f) check(Game.frame(0.1f), "the game runs");
    }

    public static void main(String[] arguments) throws IOException {
        Path save = Path.of(arguments[1], "ZUD_Default.bin");
        Path copy = Path.of(arguments[1], "ZUD_Default.bin.bac"); // A save missing beside it is restored from it.
        check(!Game.frame(0.1f), "there are no frames before the start");
        for (int round = 0; round < 2; round++) {
            Files.deleteIfExists(save);
            Files.deleteIfExists(copy);
            Tarvex.calls.clear();
            // The second round tells the screen's density, as a phone's host would.
            check(round == 0 ? Game.start(arguments[0], arguments[1], 160, 240)
                             : Game.start(arguments[0], arguments[1], 270, 480, 420),
                    "the game starts");
            check(!Game.start(arguments[0], arguments[1], 160, 240), "it starts only once");
            play(2);
            check(Tarvex.calls.contains("ismusic") && Files.exists(save), "the title has built the game's state");

            Tarvex.calls.clear();
            Game.enterBackground();
            Game.enterForeground();
            check(Tarvex.calls.contains("interstitial"), "coming back asks for an advertisement");

            // With no question of its own to ask, the title leaves quitting to Java.
            Tarvex.onExit = Game::stop;
            if (round == 0) {
                Game.pressBack();
            } else {
                Game.touchBegan(576, 108);
                Game.touchEnded(576, 108);
            }
            check(!Game.frame(0.1f), "the game has stopped");
        }

        check(!Game.start(arguments[0], arguments[1], 160, 240, 0), "a screen of no density is refused");
        check(!Game.frame(0.1f), "nothing runs after a refused start");

        // A host may also exit without stopping the game. Without a density, the screen is taken to have 160.
        Drags.useSavedGame(arguments[1]);
        check(Game.start(arguments[0], arguments[1], 160, 240), "the game starts again");
        play(2);
        Drags.checkDistance(160, 160);
    }
}
