/*
 * Turns the command line into Options: the parser fills and checks the values, and the save folder
 * is checked afterwards. Help and complaints end in exitStatus, which the caller has to look at
 * before using the rest.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include "desktop/Folders.h"
#include "engine/base/Log.h"
#include "engine/platform/StartChecks.h"

Options parseOptions(int argc, const char* const* argv) {
    // The default folder is set before the options are declared, because capture_default_str
    // copies it into the help text there.
    Options options{.saveFolder = defaultSaveFolder()};
    std::string size;

    CLI::App app(
        "Five Springs: raise a child through five years. The mouse is your finger; Escape goes back.",
        "five-springs");
    app.add_option("--save-dir", options.saveFolder, "Where the save file is kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--size", size, "The window in pixels (default: to fit the display)")
        ->type_name("WxH")
        ->check(engine::complaintAboutSizeText);
    app.add_option("--time-server", options.timeServer, "Who is asked for the date (default: this computer)")
        ->type_name("URL")
        ->check(engine::complaintAboutAddress);
    app.add_flag("--verbose", options.verbose, "Show the debug log");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The exit call prints the help or the complaint and gives 0 for the help, so --help
        // counts as success.
        options.exitStatus = app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    options.windowSize = engine::parseWindowSize(size);
    // Checked once parsed, as the folder by default is empty where the user has no folder for data.
    if (const std::string complaint = engine::complaintAboutSaveFolder(options.saveFolder);
        !options.exitStatus && !complaint.empty()) {
        engine::logError("--save-dir: {}; give the folder for saves", complaint);
        options.exitStatus = EXIT_FAILURE;
    }
    return options;
}
