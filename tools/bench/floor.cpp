// The benchmark's floor: a bare window that draws one full-window picture, as many times as its argument
// says.

#include <algorithm>
#include <cstdlib>

#include "desktop/Folders.h"
#include "engine/sdl/BitmapFile.h"
#include "engine/sdl/Devices.h"
#include "tools/bench/Figures.h"

using namespace engine;

namespace {

void drawFrame(Screen& screen, const Texture& picture) {
    const auto [width, height] = kBenchWindow;
    discardWindowEvents();
    screen.beginFrame();
    screen.draw(&picture,
                {{{{0, 0}, {width, 0}, {width, height}, {0, height}}}, {0, 0, 1, 1}, Colour::white});
    screen.endFrame();
}

}  // namespace

int main(int argc, char** argv) {
    // A missing argument, "0", a negative number or text that does not start with a number gives
    // 1.
    const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 1;
    const auto screen = openWindow("Floor", kBenchWindow);
    auto bitmap = loadBitmap(resourceFolder() + "/start_bg.jpg");
    // The upload waits on both the window and the bitmap, so the one null check below covers a
    // failure of either or of the upload itself.
    const auto picture = screen && bitmap ? screen->upload(std::move(*bitmap)) : nullptr;
    if (!picture) return EXIT_FAILURE;

    // Drawn outside the loop, so the first frame sets firstFrameAt and stays out of the
    // percentiles: an argument of 1000 draws 1001 frames.
    drawFrame(*screen, *picture);
    const double firstFrameAt = millisecondsNow();
    // Gets one time for each pass, and as frames is at least 1 it is not empty when percentile
    // reads it.
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const double start = millisecondsNow();
        drawFrame(*screen, *picture);
        times.push_back(millisecondsNow() - start);
    }
    printFigures({{"firstFrameAt", firstFrameAt},
                  {"median", percentile(times, 0.5)},
                  {"p99", percentile(times, 0.99)},
                  {"peak", peakMemory()}});
    return EXIT_SUCCESS;
}
