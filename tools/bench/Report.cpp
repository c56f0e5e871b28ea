#include "tools/bench/Report.h"

#include <fmt/core.h>

#include <cmath>

namespace {

constexpr double kMostStartRatio = 1.2;
constexpr double kMostFrameRatio = 3;
constexpr double kMostChangeFrames = 16;
constexpr double kMostExtraMemory = 80;
constexpr double kMostGrowthPercent = 5;
constexpr double kLeastHeadlessSpeed = 500;

/// Prints rows, and remembers whether all of them reached their targets.
class Table {
public:
    Table() { print("figure", "measured", "floor", "against it", "target", ""); }

    void addTime(const std::string& figure, double time, double floor, double mostRatio) {
        add(figure, fmt::format("{:.2f} ms", time), fmt::format("{:.2f} ms", floor),
            fmt::format("{:.2f} x", time / floor), fmt::format("<= {} x", mostRatio),
            time <= floor * mostRatio);
    }

    void add(const std::string& figure, const std::string& measured, const std::string& floor,
             const std::string& comparison, const std::string& target, bool reached) {
        print(figure, measured, floor, comparison, target, reached ? "ok" : "MISSED");
        allReached = allReached && reached;
    }

    bool allReached = true;

private:
    static void print(const auto&... cells) { fmt::print("{:<48}{:>11}{:>11}{:>12}{:>12}  {}\n", cells...); }
};

/// The screens that have a figure named "`kind`SCREEN".
std::vector<std::string> screensWith(const Figures& window, const std::string& kind) {
    std::vector<std::string> screens;
    for (const auto& [name, value] : window) {
        if (name.starts_with(kind)) screens.push_back(name.substr(kind.size()));
    }
    return screens;
}

void addFrames(Table& table, const Figures& window) {
    const auto ratio = [&](const std::string& name) { return window.at(name) / window.at("floor:" + name); };
    const auto add = [&](const std::string& figure, const std::string& name, double mostRatio) {
        table.addTime(figure, window.at(name), window.at("floor:" + name), mostRatio);
    };
    for (const std::string& screen : screensWith(window, "p99:")) {
        add(fmt::format("frame p99, {} (median {:.1f} x)", screen, ratio("median:" + screen)),
            "p99:" + screen, kMostFrameRatio);
    }
    const std::string slowest = percentile(screensWith(window, "change:"), 1, [&](const std::string& screen) {
        return ratio("change:" + screen);
    });
    add("slowest change of screen, to " + slowest, "change:" + slowest, kMostChangeFrames);
}

void addMemory(Table& table, const Figures& window, double floorPeak) {
    const auto inMib = [](double memory) { return fmt::format("{:.1f} MiB", memory); };
    const double extra = window.at("peak") - floorPeak;
    table.add("peak memory over a whole game", inMib(window.at("peak")), inMib(floorPeak),
              fmt::format("{:+.1f} MiB", extra), fmt::format("<= +{} MiB", kMostExtraMemory),
              extra <= kMostExtraMemory);
    const double growth = 100 * (window.at("month60") / window.at("month12") - 1);
    table.add("memory in month 60, against month 12", inMib(window.at("month60")),
              inMib(window.at("month12")), fmt::format("{:+.1f} %", growth),
              fmt::format("within {} %", kMostGrowthPercent), std::abs(growth) <= kMostGrowthPercent);
}

void addHeadless(Table& table, const Figures& headless) {
    const auto inSeconds = [&](const char* name) {
        return fmt::format("{:.2f} s", headless.at(name) / 1000);
    };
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
    fmt::print("The floor's frame is its median; its own 99th percentile is {:.2f} x that.\n",
               results.floor.at("p99") / results.floor.at("median"));
    return table.allReached;
}
