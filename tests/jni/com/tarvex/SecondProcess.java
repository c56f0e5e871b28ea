package com.tarvex;

import static com.tarvex.HostTest.check;

import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** Runs a test's class again in a second process, to read what it writes on standard error. */
final class SecondProcess {
    private SecondProcess() {}

    /** Runs the class with these arguments; its standard error, once it has ended well. */
    static List<String> run(Class<?> test, String... arguments) throws IOException, InterruptedException {
        List<String> command = new ArrayList<>(List.of(ProcessHandle.current().info().command().orElseThrow(),
                "-Xcheck:jni", "-cp", System.getProperty("java.class.path"),
                "-Djava.library.path=" + System.getProperty("java.library.path"), test.getName()));
        command.addAll(List.of(arguments));
        Process process = new ProcessBuilder(command).redirectOutput(ProcessBuilder.Redirect.INHERIT).start();
        List<String> lines = new String(process.getErrorStream().readAllBytes()).lines().toList();
        lines.forEach(System.err::println);
        check(process.waitFor() == 0, "the second process ends well");
        return lines;
    }

    /** The lines written after each line that begins with the mark, by the rest of that line. */
    static Map<String, List<String>> linesByMark(String mark, List<String> lines) {
        Map<String, List<String>> found = new TreeMap<>();
        List<String> current = new ArrayList<>();
        for (String line : lines) {
            if (line.startsWith(mark)) {
                current = new ArrayList<>();
                found.put(line.substring(mark.length()), current);
            } else {
                current.add(line);
            }
        }
        return found;
    }
}
