// The benchmark: measures the game in a real window, beside a bare window that draws one picture.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "tools/bench/Report.h"
#include "tools/bench/Trials.h"

namespace {

namespace fs = std::filesystem;

// An odd count has a middle value: the eighth of 15 starts in order.
constexpr int kStarts = 15;
constexpr int kFloorFrames = 1000;

// The keys are both the values that --trial accepts and the names that measure() passes to
// trialFigures, so a rename must be made in both places.
const std::map<std::string, Figures (*)(const std::string&)> kTrials = {
    {"start", timeStart}, {"window", watchGame}, {"headless", raceGame}};

/// A temporary folder, removed with its contents.
struct Scratch {
    Scratch() { fs::create_directories(path); }
    ~Scratch() {
        // With an error code to fill, remove_all does not throw over a file it cannot remove; an
        // exception leaving a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    // The process id keeps trials that run at the same time in separate folders.
    const fs::path path = fs::temp_directory_path() / fmt::format("five-springs-bench-{}", getpid());
};

Figures trialFigures(const std::string& name) {
    return figuresOf("bench", "--trial " + name);
}

// Subtracts this process's clock reading from the one the run reports: begun at 5000 with a first
// frame at 5230 gives 230 ms, launch included. Both processes must therefore read a clock with the
// same origin.
double startTime(const std::function<Figures()>& run) {
    const double start = millisecondsNow();
    return run().at("firstFrameAt") - start;
}

double systemLoad() {
    // Stays 0 if the system gives no average.
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

Results measure() {
    // The starts take turns, so that a busy moment weighs on both alike.
    std::vector<double> floorStarts;
    std::vector<double> gameStarts;
    for (int round = 0; round < kStarts; ++round) {
        floorStarts.push_back(startTime([] { return floorFigures(1); }));
        gameStarts.push_back(startTime([] { return trialFigures("start"); }));
    }
    // Braced initialisers are evaluated in the order written, so the floor, window and headless
    // runs are asked for one after another.
    return {.floorStart = percentile(floorStarts, 0.5),
            .gameStart = percentile(gameStarts, 0.5),
            .floor = floorFigures(kFloorFrames),
            .window = trialFigures("window"),
            .headless = trialFigures("headless")};
}

bool runAll() {
    fmt::print(stderr, "Playing a whole game in a window; this takes a few minutes.\n");
    const double loadBefore = systemLoad();
    const bool reached = printReport(measure());
    fmt::print("System load on {} cores: {:.1f} before, {:.1f} after.\n", std::thread::hardware_concurrency(),
               loadBefore, systemLoad());
    return reached;
}

void runTrial(const std::string& name) {
    const Scratch saves;
    printFigures(kTrials.at(name)(saves.path));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Measures Five Springs against its targets, and fails if it misses one.", "bench");
        std::string trial;
        // The check turns unknown names away during parsing, so kTrials.at in runTrial finds its
        // entry.
        app.add_option("--trial", trial, "Run one trial in this process and print its raw figures")
            ->check(CLI::IsMember(kTrials));
        CLI11_PARSE(app, argc, argv);
        if (trial.empty()) return runAll() ? EXIT_SUCCESS : EXIT_FAILURE;
        runTrial(trial);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
