/*
 * Opens the SDL window and sound as the engine's Screen and Audio.
 */
#include "engine/sdl/Devices.h"

#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/WindowScreen.h"

namespace engine {

std::unique_ptr<Screen> openWindow(const std::string& title, Size size) {
    return WindowScreen::open(title, size, false);
}

void discardWindowEvents() {
    // Pumping brings waiting system events into SDL's queue, where the flush can drop them.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

std::unique_ptr<Audio> openSound(const std::string& resourceFolder) {
    return std::make_unique<MixerAudio>(resourceFolder);
}

}  // namespace engine
