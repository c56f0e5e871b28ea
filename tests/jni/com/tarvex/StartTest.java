package com.tarvex;

import static com.tarvex.HostTest.check;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.BooleanSupplier;
import java.util.stream.Stream;

/**
 * A start that cannot play is refused with one line on standard error that names the argument, and a save folder
 * takes one game at a time. The starts are made in a second process, whose standard error this one reads.
 */
public final class StartTest {
    /** A start that must fail, made while a game runs on a folder if one is named, and the words of its line. */
    private record Refusal(String name, String said, String runningOn, BooleanSupplier start) {
        Refusal(String name, String said, BooleanSupplier start) {
            this(name, said, null, start);
        }
    }

    private static final String MARK = "refusal: ";

    private static List<Refusal> refusals(String resources, Path scratch) throws IOException {
        String saves = scratch.resolve("saves").toString();
        Path empty = Files.createDirectories(scratch.resolve("empty"));
        Path file = Files.writeString(scratch.resolve("a file"), "not pictures");
        Path junk = Files.createDirectories(scratch.resolve("junk"));
        Files.writeString(junk.resolve("start_bg.jpg"), "not a picture");
        String missing = scratch.resolve("missing").toString();
        return List.of(
                new Refusal("no window", "width and height: 0x0 is not a window",
                        () -> Game.start(resources, saves, 0, 0)),
                new Refusal("a window turned over", "width and height: -640x-960 is not a window",
                        () -> Game.start(resources, saves, -640, -960)),
                new Refusal("a window too tall", "width and height: 640x9000 is not a window",
                        () -> Game.start(resources, saves, 640, 9000)),
                new Refusal("no resources", "resourceFolder: names no folder",
                        () -> Game.start(null, saves, 160, 240)),
                new Refusal("missing resources", "resourceFolder: \"" + missing + "\" does not exist",
                        () -> Game.start(missing, saves, 160, 240)),
                new Refusal("empty resources", "resourceFolder: \"" + empty + "\" is empty",
                        () -> Game.start(empty.toString(), saves, 160, 240)),
                new Refusal("resources in a file", "resourceFolder: \"" + file + "\" is a file",
                        () -> Game.start(file.toString(), saves, 160, 240)),
                new Refusal("resources that hold no game",
                        "resourceFolder: \"" + junk + "\" holds no game: fonts/LiberationSans-Regular.ttf is missing",
                        () -> Game.start(junk.toString(), saves, 160, 240)),
                new Refusal("no save folder", "saveFolder: names no folder",
                        () -> Game.start(resources, null, 160, 240)),
                new Refusal("an empty save folder", "saveFolder: names no folder",
                        () -> Game.start(resources, "", 160, 240)),
                new Refusal("no density", "dotsPerInch: 0 is not",
                        () -> Game.start(resources, saves, 160, 240, 0)),
                new Refusal("a density below 0", "dotsPerInch: -160 is not",
                        () -> Game.start(resources, saves, 160, 240, -160)),
                new Refusal("an endless density", "dotsPerInch: inf is not",
                        () -> Game.start(resources, saves, 160, 240, Float.POSITIVE_INFINITY)),
                new Refusal("a density that is no number", "dotsPerInch: nan is not",
                        () -> Game.start(resources, saves, 160, 240, Float.NaN)),
                new Refusal("a second start", "a game runs already", saves,
                        () -> Game.start(resources, saves, 160, 240)),
                new Refusal("a second start on another folder", "a game runs already", saves,
                        () -> Game.start(resources, scratch.resolve("other").toString(), 160, 240)));
    }

    /** Run in the second process: each refusal, its name on standard error before what the game says. */
    private static void refuseAll(String resources, Path scratch) throws IOException {
        for (Refusal refusal : refusals(resources, scratch)) {
            boolean running = refusal.runningOn() != null;
            if (running) {
                System.err.println(MARK + "the game before " + refusal.name());
                check(Game.start(resources, refusal.runningOn(), 160, 240), "the game before starts");
            }
            System.err.println(MARK + refusal.name());
            check(!refusal.start().getAsBoolean(), refusal.name() + " is refused");
            check(Game.frame(0.1f) == running, "only the game before runs after " + refusal.name());
            Game.stop();
        }
    }

    /** Every file below the folder and its bytes. */
    private static Map<Path, String> contentOf(Path folder) throws IOException {
        Map<Path, String> content = new TreeMap<>();
        try (Stream<Path> files = Files.walk(folder)) {
            for (Path file : files.filter(Files::isRegularFile).toList()) {
                content.put(folder.relativize(file), new String(Files.readAllBytes(file)));
            }
        }
        return content;
    }

    public static void main(String[] arguments) throws IOException, InterruptedException {
        String resources = arguments[0];
        Path scratch = Path.of(arguments[1]);
        if (arguments.length > 2 && arguments[2].equals("refuse")) {
            refuseAll(resources, scratch);
            return;
        }
        if (arguments.length > 2 && arguments[2].equals("start")) {
            check(!Game.start(resources, scratch.toString(), 160, 240), "a folder in use is refused");
            check(!Game.frame(0.1f), "nothing runs on a folder in use");
            return;
        }

        List<String> refused = SecondProcess.run(StartTest.class, resources, scratch.toString(), "refuse");
        Map<String, List<String>> said = SecondProcess.linesByMark(MARK, refused);
        for (Refusal refusal : refusals(resources, scratch)) {
            List<String> lines = said.getOrDefault(refusal.name(), List.of());
            check(lines.size() == 1 && lines.get(0).contains("Game.start: " + refusal.said()),
                    refusal.name() + " is told in one line with \"" + refusal.said() + "\", not " + lines);
        }

        // Another process has the folder: the second start says so, and writes nothing there.
        Path saves = scratch.resolve("saves");
        check(Game.start(resources, saves.toString(), 160, 240), "the game starts");
        HostTest.play(1);
        Map<Path, String> before = contentOf(saves);
        List<String> lines = SecondProcess.run(StartTest.class, resources, saves.toString(), "start");
        check(lines.size() == 1 && lines.get(0).contains("the save folder \"" + saves + "\" is in use"),
                "a folder in use is told in one line that names it, not " + lines);
        check(contentOf(saves).equals(before), "the refused start leaves the folder as it was");
        Game.stop();
    }
}
