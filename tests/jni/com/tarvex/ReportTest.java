package com.tarvex;

import static com.tarvex.HostTest.check;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;

/**
 * A store's report of a product that the game does not sell grants nothing, and is told in one error line that
 * names the callback and the number; what the game sells is granted still. The reports are made in a second
 * process, whose standard error this one reads.
 */
public final class ReportTest {
    private static final String MARK = "report: ";
    private static final String SOLD = "what is sold";
    private static final int[] UNSOLD = {-1, 0, 20, 1000, Integer.MIN_VALUE, Integer.MAX_VALUE};

    /** Run in the second process: each report, its name on standard error before what the game says. */
    private static void reportAll(String resources, String saves) {
        Base store = new Base();
        check(Game.start(resources, saves, 160, 240), "the game starts");
        for (int number : UNSOLD) {
            System.err.println(MARK + "cpay(" + number + ")");
            store.cpay(number);
            System.err.println(MARK + "crestorepay(" + number + ")");
            store.crestorepay(number);
        }
        System.err.println(MARK + SOLD);
        store.cpay(1);
        store.crestorepay(17);
        Game.stop();
    }

    public static void main(String[] arguments) throws IOException, InterruptedException {
        String resources = arguments[0];
        Path saves = Path.of(arguments[1]);
        if (arguments.length > 2) {
            reportAll(resources, saves.toString());
            return;
        }
        Path plainCopy = saves.resolve("ZUD_Default.bin.bac");
        Files.deleteIfExists(saves.resolve("ZUD_Default.bin"));
        Files.deleteIfExists(plainCopy);

        List<String> lines = SecondProcess.run(ReportTest.class, resources, saves.toString(), "report");
        Map<String, List<String>> said = SecondProcess.linesByMark(MARK, lines);
        for (int number : UNSOLD) {
            for (String report : List.of("cpay(" + number + ")", "crestorepay(" + number + ")")) {
                List<String> told = said.getOrDefault(report, List.of());
                check(told.size() == 1 && told.get(0).contains("error: " + report + " was ignored"),
                        report + " is told in one error line, not " + told);
            }
        }
        check(said.get(SOLD).isEmpty(), "what is sold is granted without a word, not " + said.get(SOLD));
        String saved = Files.readString(plainCopy);
        for (String text : List.of("\"gold\":4000", "\"packa\":1")) {
            check(saved.contains(text), text + " is in " + saved);
        }
    }
}
