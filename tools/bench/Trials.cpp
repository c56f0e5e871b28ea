/*
 * Plays the game in three ways and hands back what was measured as named figures. The start trial
 * goes through the desktop's window host and stops after one frame, while the other two drive the
 * game with a Driver and a Flight. The two that open a window call keepFreedMemory first, and
 * throw Stuck if it does not open.
 */
#include "tools/bench/Trials.h"

#include "app/GameApp.h"
#include "desktop/DesktopHttp.h"
#include "desktop/Folders.h"
#include "desktop/Memory.h"
#include "desktop/java/DesktopJava.h"
#include "driver/Flight.h"
#include "engine/sdl/Devices.h"
#include "engine/sdl/WindowHost.h"
#include "tools/bench/FrameTimer.h"
#include "tour/Tour.h"

namespace {

constexpr const char* kTitle = "Five Springs benchmark";

/// What the game holds at the hub as `month` begins: "monthN:resident", "monthN:heap" and "monthN:images".
/// Freed memory that the allocator keeps is handed back first, as it is none of the game's.
void readMemory(Figures& memory, int month) {
    releaseFreedMemory();
    memory[memoryFigure(month, "resident")] = residentMemory();
    memory[memoryFigure(month, "heap")] = heapInUse();
    memory[memoryFigure(month, "images")] = imageCacheMemory();
}

Figures playForMemory(Driver& driver) {
    Figures memory;
    Flight flight(driver);
    // Stops as the month begins: for month 12, eleven months are played first.
    flight.playMonths(kEarlyMonth - 1);
    readMemory(memory, kEarlyMonth);
    flight.playMonths(kLastMonth - kEarlyMonth);
    readMemory(memory, kLastMonth);
    flight.playToEnd();
    // Read before watchGame starts its tour, so the tour's screens add nothing to it.
    memory["peak"] = peakMemory();
    return memory;
}

}  // namespace

Figures timeStart(const std::string& saveFolder) {
    keepFreedMemory();
    DesktopHttp http;
    DesktopJava java;
    const auto host = WindowHost::open(
        {kTitle, resourceFolder(), saveFolder, kBenchWindow, /*waitsForDisplay=*/false}, http, java);
    if (!host || !host->launch(std::make_unique<GameApp>())) throw Stuck("the game did not start");
    host->playFrame(0);
    // A clock reading, not a duration: startTime in main.cpp subtracts the moment it began.
    return {{"firstFrameAt", millisecondsNow()}};
}

Figures watchGame(const std::string& saveFolder) {
    keepFreedMemory();
    const auto screen = openWindow(kTitle, kBenchWindow);
    if (!screen) throw Stuck("the game did not start");
    const auto sound = openSound(resourceFolder());
    FrameTimer timer;
    // The driver gets bare pointers to screen and sound and a reference to the timer, so these are
    // declared first and outlive it.
    Driver driver({.saveFolder = saveFolder,
                   .resourceFolder = resourceFolder(),
                   .spectator = {screen.get(), sound.get(), [&] { timer.showFrame(); }}});
    Figures figures = playForMemory(driver);
    TourLeg::walkAll(driver, "");
    figures.merge(timer.figures());
    return figures;
}

Figures raceGame(const std::string& saveFolder) {
    const double start = millisecondsNow();
    Driver driver({.saveFolder = saveFolder, .resourceFolder = resourceFolder()});
    Flight(driver).playToEnd();
    // Frames times seconds a frame: 3600 frames at 1/60 s would be 60,000 ms.
    return {{"played", 1000.0 * driver.frames() * director().frameInterval()},
            {"taken", millisecondsNow() - start}};
}
