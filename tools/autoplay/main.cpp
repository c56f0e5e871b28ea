// The test player: runs the real game headless on a virtual clock and plays it by touches.

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>

#include "commands/Monkey.h"
#include "commands/Script.h"
#include "commands/StartingSaves.h"
#include "core/Numbers.h"
#include "driver/Flight.h"
#include "engine/data/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/StartChecks.h"
#include "tour/Tour.h"

namespace {

/// The game rolls its dice by the clock, so each seed starts the clock a little later.
constexpr int kSecondsPerSeed = 7919;
constexpr int kInputsPerSave = 1500;

/// Everything that the command line can say.
struct Arguments {
    DriverOptions driver;
    std::optional<std::int64_t> clock;
    std::string size = "640x960";
    bool verbose = false;
    std::string child = "girl";
    std::optional<int> months;
    std::string plan;
    int ending = 0;
    int inputs = 0;
    std::string startingSave;
    std::string leg;
    std::string script;
};

/// What is wrong with the text of --dpi, read as the option reads it.
std::string complaintAboutDensity(const std::string& text) {
    float dotsPerInch = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, dotsPerInch);
    if (stop != end || error != std::errc()) return fmt::format("\"{}\" is not a number that fits", text);
    return complaintAboutDotsPerInch(dotsPerInch);
}

/// What keeps screenshots from being written into the folder that --shots names, made if it is missing.
std::string complaintAboutShotFolder(const std::string& folder) {
    const std::error_code error = whyCannotReplace((std::filesystem::path(folder) / "shot.png").string());
    return error ? fmt::format("\"{}\" cannot take screenshots: {}", folder, error.message()) : "";
}

void describe(CLI::App& app, Arguments& given) {
    app.require_subcommand(1);
    app.add_option("--save-dir", given.driver.saveFolder, "Folder of the save file")
        ->required()
        ->check(complaintAboutSaveFolder);
    app.add_option("--seed", given.driver.seed, "Varies the game's luck and the player's");
    app.add_option("--clock", given.clock, "Unix time at the start");
    app.add_option("--size", given.size, "Window size, WxH")->check(complaintAboutSizeText);
    app.add_option("--dpi", given.driver.dotsPerInch, "The screen's pixels to the inch")
        ->capture_default_str()
        ->check(complaintAboutDensity);
    app.add_option("--shots", given.driver.shotFolder, "Folder for screenshots")
        ->check(complaintAboutShotFolder);
    app.add_flag("--verbose", given.verbose, "Show the game's debug lines");

    CLI::App& play = *app.add_subcommand("play", "Continue the saved game, or start one");
    play.add_option("--child", given.child)->check(CLI::IsMember({"girl", "boy"}));
    play.add_option("--months", given.months, "Stop at the hub after this many")
        ->check(CLI::NonNegativeNumber);
    play.add_option("--plan", given.plan, "Four activity ids to repeat, A,B,C,D");
    play.add_option("--ending", given.ending, "Follow this ending's recipe");

    CLI::App& monkey = *app.add_subcommand("monkey", "Make random inputs");
    monkey.add_option("inputs", given.inputs, "How many")->required()->check(CLI::NonNegativeNumber);
    monkey.add_option("--from", given.startingSave, "Replace the saved game with one of this kind")
        ->check(CLI::IsMember(startingSaveNames()));

    CLI::App& tour = *app.add_subcommand("tour", "Take a screenshot of every screen and pop-up");
    tour.add_option("leg", given.leg, "Only the legs whose names begin so");
    tour.add_option("--child", given.child)->check(CLI::IsMember({"girl", "boy"}));
    tour.add_option("--age", given.driver.age)->check(CLI::Range(12, 17));

    app.add_subcommand("script", "Follow a script from the title on")
        ->add_option("file", given.script, "The script, or - for standard input")
        ->required();
}

Recipe recipeOf(const Arguments& given) {
    Recipe recipe = given.ending != 0 ? recipeFor(given.ending) : Recipe{.boy = given.child == "boy"};
    if (!given.plan.empty()) recipe.plans = {{1, {parsePlan(given.plan)}}};
    return recipe;
}

/// What the ending table goes by, for whoever has to mend a recipe.
std::string standingOf(const Player& player) {
    std::string words = fmt::format("coins={}", player.gold);
    for (const TextDict* values : {&player.DataDict, &player.opinionDict, &player.classDictCount}) {
        for (const auto& [key, text] : *values) words += fmt::format(" {}={}", key, toInt(text));
    }
    return words;
}

void play(Flight& flight, std::optional<int> months) {
    if (months) return flight.playMonths(*months);
    flight.playToEnd();
    const std::string standing = standingOf(Driver::player());
    logDebug("The child ends with {}", standing);
    if (flight.recipe.ending != 0 && flight.ending != flight.recipe.ending) {
        throw Stuck(fmt::format("the recipe for ending {} led to {}: {}", flight.recipe.ending, flight.ending,
                                standing));
    }
}

void letMonkeyLoose(Driver& driver, int inputs, const std::string& startingSave) {
    if (startingSave.empty()) return Monkey(driver).play(inputs);
    // Sooner or later the monkey begins a new game, so it is given the save again and again.
    for (; inputs > 0; inputs -= kInputsPerSave) {
        startFrom(driver, startingSave);
        Monkey(driver).play(std::min(inputs, kInputsPerSave));
    }
}

/// What a command takes from outside the game, read and checked before the save folder is touched, so that a
/// command that is refused leaves no trace there.
struct Prepared {
    Recipe recipe;
    /// The script's lines, unless they come from standard input.
    std::string script;
};

/// The whole script file; throws if it cannot be read, as a folder cannot. Its steps are checked apart.
std::string readScript(const std::string& path) {
    FileContent content = readWholeFile(path);
    if (!content.bytes)
        throw std::runtime_error(fmt::format("cannot read {}: {}", path, content.error.message()));
    return std::move(*content.bytes);
}

/// Throws the complaint about `what`, if there is one.
void refuseIf(std::string_view what, const std::string& complaint) {
    if (!complaint.empty()) throw std::runtime_error(fmt::format("{}: {}", what, complaint));
}

/// Throws what is wrong with the command beyond what its options check.
Prepared prepare(const CLI::App& app, const Arguments& given) {
    refuseIf("the game's resources", complaintAboutResources(Driver::builtResources()));
    if (app.got_subcommand("tour")) refuseIf("tour", TourLeg::complaintAboutPrefix(given.leg));
    Prepared prepared{.recipe = recipeOf(given)};
    if (app.got_subcommand("script") && given.script != "-") {
        prepared.script = readScript(given.script);
        std::istringstream lines(prepared.script);
        checkScript(lines, given.script);
    }
    return prepared;
}

void followScript(Driver& driver, const std::string& path, const std::string& lines) {
    if (path == "-") return runScript(driver, std::cin, "standard input");
    std::istringstream file(lines);
    runScript(driver, file, path);
}

/// Says where the game got stuck, with a picture of it if screenshots were asked for. A picture that cannot
/// be taken is told in the same line, and the run still ends with its report.
void tellStuck(Driver& driver, const Stuck& stuck, bool takesShots) {
    if (!takesShots) return logError("{}", stuck.what());
    const std::filesystem::path picture =
        std::filesystem::absolute(driver.options().shotFolder) / "stuck.png";
    try {
        driver.shot(picture);
    } catch (const std::exception& error) {
        return logError("{} (no picture of it: {})", stuck.what(), error.what());
    }
    logError("{} (see {})", stuck.what(), picture.string());
}

void report(const Flight& flight) {
    const Player& player = Driver::player();
    fmt::print(
        R"({{"screen": "{}", "years": {}, "months": {}, "gold": {}, "ending": {}, "frames": {}, "errors": {}}})"
        "\n",
        screenName(), player.years, player.months, player.gold, flight.ending, flight.driver.frames(),
        errorCount());
}

int run(const CLI::App& app, Arguments given, const Prepared& prepared) {
    setVerbose(given.verbose);
    given.driver.frameSize = parseWindowSize(given.size).value();
    given.driver.boy = given.child == "boy";
    given.driver.unixTime =
        given.clock.value_or(given.driver.unixTime + std::int64_t{given.driver.seed} * kSecondsPerSeed);
    Driver driver(given.driver);
    Flight flight(driver, prepared.recipe);
    try {
        if (app.got_subcommand("play")) play(flight, given.months);
        if (app.got_subcommand("monkey")) letMonkeyLoose(driver, given.inputs, given.startingSave);
        if (app.got_subcommand("tour")) TourLeg::walkAll(driver, given.leg);
        if (app.got_subcommand("script")) followScript(driver, given.script, prepared.script);
    } catch (const Stuck& stuck) {
        tellStuck(driver, stuck, app.count("--shots") > 0);
    }
    report(flight);
    return errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays Five Springs by touches, headless, on a virtual clock.", "autoplay");
        Arguments given;
        describe(app, given);
        CLI11_PARSE(app, argc, argv);
        const Prepared prepared = prepare(app, given);
        // A test player and a game on one folder would write over each other's saves.
        const auto lock = FolderLock::take(given.driver.saveFolder);
        if (!lock) return EXIT_FAILURE;
        return run(app, given, prepared);
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
