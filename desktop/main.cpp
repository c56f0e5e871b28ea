/*
 * Starts the desktop game in stages, and each stage that fails ends the program before the next
 * begins. The options come first, then the check of the resources and the lock on the save folder,
 * and only then the window, which is given the HTTP and Java objects. The game is launched in that
 * window before its loop runs.
 */
#include <cstdlib>

#include "app/GameApp.h"
#include "core/getTimeFromServer.h"
#include "desktop/DesktopHttp.h"
#include "desktop/Folders.h"
#include "desktop/Memory.h"
#include "desktop/Options.h"
#include "desktop/java/DesktopJava.h"
#include "desktop/java/SandboxStore.h"
#include "engine/base/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/StartChecks.h"
#include "engine/sdl/WindowHost.h"

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    // Tests whether a status was set, not its value, so a status of 0 ends the program here too.
    if (options.exitStatus) return *options.exitStatus;
    engine::setVerbose(options.verbose);

    const std::string resources = resourceFolder();
    if (const std::string complaint = engine::complaintAboutResources(resources); !complaint.empty()) {
        engine::logError("the game's pictures and sounds: {}; ./play makes them", complaint);
        return EXIT_FAILURE;
    }
    // Made if it is missing, and held to the end, past the window's last save: one game at a time on a save
    // folder.
    const auto lock = engine::FolderLock::take(options.saveFolder);
    if (!lock) return EXIT_FAILURE;

    keepFreedMemory();
    DesktopHttp http;
    DesktopJava java;
    // Locals are destroyed in reverse order: the host goes before `java` and `http`, which it was
    // given, and the lock goes last.
    const auto host = engine::WindowHost::open(
        {"Five Springs", resources, options.saveFolder, options.windowSize}, http, java);
    if (!host) return EXIT_FAILURE;

    if (options.timeServer) getTimeFromServer::getInstance()->baseAddress = *options.timeServer;
    if (!host->launch(std::make_unique<GameApp>())) return EXIT_FAILURE;
    SandboxStore::tellOfTheRecord();
    host->run();
    return EXIT_SUCCESS;
}
