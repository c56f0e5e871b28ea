package com.tarvex;

import static com.tarvex.HostTest.check;
import static com.tarvex.HostTest.play;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Buys the boy's pack by touches in the opening, and finds it in the save file after a restart. */
public final class PurchaseTest {
    private static void tap(float x, float y) {
        Game.touchBegan(x, y);
        Game.touchEnded(x, y);
        play(0.5f);
    }

    private static void checkHolds(Path file, String... texts) throws IOException {
        String content = Files.readString(file);
        for (String text : texts) check(content.contains(text), text + " is in " + content);
    }

    public static void main(String[] arguments) throws IOException {
        Path save = Path.of(arguments[1], "ZUD_Default.bin");
        Path plainCopy = Path.of(save + ".bac");
        Path switches = Path.of(arguments[1], "UserDefaults.xml");
        Files.deleteIfExists(save);
        Files.deleteIfExists(plainCopy);
        Files.deleteIfExists(switches);
        Base store = new Base();
        store.cpay(7);

        check(Game.start(arguments[0], arguments[1], 160, 240), "the game starts");
        play(4);
        tap(320, 416);
        // The same taps page through the opening, choose the boy and accept the offer.
        for (int round = 0; round < 200 && !Tarvex.calls.contains("pay 19"); round++) {
            tap(160, 500);
            tap(320, 232);
        }
        check(Tarvex.calls.contains("pay 19"), "the offer asks Java to bill the pack");
        store.cpay(19);
        Game.stop();

        Files.delete(plainCopy);
        check(Game.start(arguments[0], arguments[1], 160, 240), "the game starts again");
        store.crestorepay(17);
        store.redeemcoin(5);
        store.comment();
        Game.stop();
        checkHolds(plainCopy, "\"Ntb\":1", "\"packa\":1", "\"gold\":13005", "\"IAPPrice\":\"19.000000\"");
        checkHolds(switches, "cantalk_y");
    }
}
