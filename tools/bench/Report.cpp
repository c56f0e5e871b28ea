/*
 * Turns the figures of the trials into a printed table and one verdict. printReport sends the
 * start, the frames, the memory and the headless run through one Table, whose rows set a
 * measurement against its floor or reference and a target. A single missed row makes the verdict
 * false, but the remaining rows are still printed. The figures are looked up by name with at, so a
 * missing one throws instead of counting as zero.
 */
#include "tools/bench/Report.h"

#include <fmt/core.h>

#include <cmath>

namespace {

constexpr double kMostStartRatio = 1.2;
constexpr double kMostFrameRatio = 3;
// Counted in frames of the floor, like the ratio above, and not in milliseconds.
constexpr double kMostChangeFrames = 16;
constexpr double kMostExtraMemory = 80;
constexpr double kMostGrowthPercent = 5;
constexpr double kLeastHeadlessSpeed = 500;

/// Prints rows, and remembers whether all of them reached their targets.
class Table {
public:
    Table() { print("figure", "measured", "floor", "against it", "target", ""); }

    // For times where less is better. With a floor of 4 ms and a ratio of 3, 12 ms still passes.
    // The test uses the unrounded values, so a row can read "3.00 x" and be missed.
    void addTime(const std::string& figure, double time, double floor, double mostRatio) {
        add(figure, fmt::format("{:.2f} ms", time), fmt::format("{:.2f} ms", floor),
            fmt::format("{:.2f} x", time / floor), fmt::format("<= {} x", mostRatio),
            time <= floor * mostRatio);
    }

    void add(const std::string& figure, const std::string& measured, const std::string& floor,
             const std::string& comparison, const std::string& target, bool reached) {
        print(figure, measured, floor, comparison, target, reached ? "ok" : "MISSED");
        // Once false it stays false, whatever later rows bring.
        allReached = allReached && reached;
    }

    bool allReached = true;

private:
    // Header and rows share this format, which keeps the columns aligned. A figure longer than 48
    // characters is not cut but pushes its row to the right.
    static void print(const auto&... cells) { fmt::print("{:<48}{:>11}{:>11}{:>12}{:>12}  {}\n", cells...); }
};

/// The screens that have a figure named "`kind`SCREEN".
std::vector<std::string> screensWith(const Figures& window, const std::string& kind) {
    std::vector<std::string> screens;
    for (const auto& [name, value] : window) {
        // The match is at the start of the name, so "floor:p99:X" is not taken for a screen when
        // the kind is "p99:".
        if (name.starts_with(kind)) screens.push_back(name.substr(kind.size()));
    }
    return screens;
}

void addFrames(Table& table, const Figures& window) {
    const auto ratio = [&](const std::string& name) { return window.at(name) / window.at("floor:" + name); };
    const auto add = [&](const std::string& figure, const std::string& name, double mostRatio) {
        table.addTime(figure, window.at(name), window.at("floor:" + name), mostRatio);
    };
    // Every screen with frame samples gets a row and is judged by its p99. The median in the label
    // is there for comparison and decides nothing.
    for (const std::string& screen : screensWith(window, "p99:")) {
        add(fmt::format("frame p99, {} (median {:.1f} x)", screen, ratio("median:" + screen)),
            "p99:" + screen, kMostFrameRatio);
    }
    // A share of 1 picks the largest, here by ratio to the floor and not by milliseconds. Just
    // this one change gets a row, since the others are no worse. With no change recorded at all,
    // percentile throws.
    const std::string slowest = percentile(screensWith(window, "change:"), 1, [&](const std::string& screen) {
        return ratio("change:" + screen);
    });
    add("slowest change of screen, to " + slowest, "change:" + slowest, kMostChangeFrames);
}

std::string inMib(double memory) {
    return fmt::format("{:.1f} MiB", memory);
}

/// A figure of the last month read against the same of the early one.
void addGrowth(Table& table, const std::string& figure, const std::function<double(int month)>& read) {
    const double early = read(kEarlyMonth);
    const double late = read(kLastMonth);
    // From 200 MiB to 208 is +4 %, which passes; 212 would be +6 % and miss. The test takes the
    // absolute value, so shrinking by more than 5 % misses as well.
    const double growth = 100 * (late / early - 1);
    table.add(fmt::format("{} in month {}, against month {}", figure, kLastMonth, kEarlyMonth), inMib(late),
              inMib(early), fmt::format("{:+.1f} %", growth), fmt::format("within {} %", kMostGrowthPercent),
              std::abs(growth) <= kMostGrowthPercent);
}

/// What the game holds is the heap in use, less the decoded pictures, which fill up to their budget and
/// stay; the size that the system counts stands beside it.
void addMemory(Table& table, const Figures& window, double floorPeak) {
    // A difference and not a ratio: the game may take a fixed amount on top of the bare window's
    // peak.
    const double extra = window.at("peak") - floorPeak;
    table.add("peak memory over a whole game", inMib(window.at("peak")), inMib(floorPeak),
              fmt::format("{:+.1f} MiB", extra), fmt::format("<= +{} MiB", kMostExtraMemory),
              extra <= kMostExtraMemory);
    const auto figure = [&](const std::string& name) {
        // The name is copied because the returned function outlives the parameter, which refers to
        // a temporary string. The window figures outlive it and can be held by reference.
        return [&, name](int month) { return window.at(memoryFigure(month, name)); };
    };
    const auto heap = figure("heap");
    const auto images = figure("images");
    // Subtracts month by month, so pictures that are still filling their budget do not pass for
    // growth.
    addGrowth(table, "memory", [&](int month) { return heap(month) - images(month); });
    addGrowth(table, "resident size", figure("resident"));
}

/// The parts of the memory rows, for a reader who wonders where a change came from.
void printMemoryParts(const Figures& window) {
    const auto both = [&](const std::string& name) {
        return fmt::format("{:.1f} and {:.1f} MiB", window.at(memoryFigure(kEarlyMonth, name)),
                           window.at(memoryFigure(kLastMonth, name)));
    };
    fmt::print("In months {} and {} the heap in use was {}, of which the decoded pictures took {}.\n",
               kEarlyMonth, kLastMonth, both("heap"), both("images"));
}

void addHeadless(Table& table, const Figures& headless) {
    // The figures are in milliseconds, hence the division for display.
    const auto inSeconds = [&](const char* name) {
        return fmt::format("{:.2f} s", headless.at(name) / 1000);
    };
    // Here more is better, so the row is added directly and not through addTime. Two hours of
    // play, 7200 s, done in 10 s give 720 x and pass.
    const double speed = headless.at("played") / headless.at("taken");
    table.add("a whole game headless, against real time", inSeconds("taken"), inSeconds("played"),
              fmt::format("{:.0f} x", speed), fmt::format(">= {} x", kLeastHeadlessSpeed),
              speed >= kLeastHeadlessSpeed);
}

}  // namespace

bool printReport(const Results& results) {
    Table table;
    table.addTime("start to first frame", results.gameStart, results.floorStart, kMostStartRatio);
    addFrames(table, results.window);
    addMemory(table, results.window, results.floor.at("peak"));
    addHeadless(table, results.headless);
    printMemoryParts(results.window);
    // Printed for the reader alone: it shows how uneven the bare window's own frames are and does
    // not touch the verdict.
    fmt::print("The floor's frame is its median; its own 99th percentile is {:.2f} x that.\n",
               results.floor.at("p99") / results.floor.at("median"));
    return table.allReached;
}
