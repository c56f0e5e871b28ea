/*
 * Reads the command line into the options, then either brings the resources up to date or draws
 * the matching pictures into one PNG. The configured folders come first and the flags overwrite
 * them. Both ways of working return a report, whose errors decide the exit code.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "Configured.h"
#include "pipeline/Compiler.h"

using namespace assetc;

int main(int argc, char** argv) try {
    Options options{configured::kAssets, configured::kResources, configured::kCache,
                    std::thread::hardware_concurrency()};
    std::string contactFile;
    std::string cell;
    ContactStyle style;

    CLI::App app("Makes the game's resources from their sources. See docs/assets.md.");
    app.add_option("patterns,--only", options.only, "Only the outputs or pictures that match, like 'map/*'");
    app.add_option("--assets", options.assets, "The folder of sources");
    app.add_option("--out", options.resources, "The folder to bring up to date");
    app.add_option("--cache", options.cache, "A folder in which builds share finished work");
    app.add_option("-j,--jobs", options.jobs, "How many cores to use");
    auto* contact =
        app.add_option("--contact", contactFile, "Draw the matching pictures into this PNG instead");
    app.add_option("--cell", cell, "The room for each picture, as WIDTHxHEIGHT")->needs(contact);
    app.add_option("--background", style.background, "The colour behind the pictures")->needs(contact);
    // The macro returns from main by itself, after --help as well as after a bad flag, so nothing
    // below it runs then.
    CLI11_PARSE(app, argc, argv);
    if (!cell.empty()) style.cell = toSize(cell);

    const Report report =
        contactFile.empty() ? compile(options) : writeContactSheet(options, contactFile, style);
    // Errors do not hide finished work: the count is still printed, but a single error is enough
    // for a failing exit code.
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.made > 0) fmt::print("assetc: {} {}\n", report.made, contactFile.empty() ? "made" : "shown");
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "assetc: {}\n", error.what());
    return EXIT_FAILURE;
}
