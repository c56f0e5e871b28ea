/*
 * Plays music and effects through SDL_mixer. The constructor tries to open the device and keeps
 * the outcome in hasDevice_; playing, pausing and stopping look at it first, so without a device
 * they do nothing. Sounds are loaded from the resource folder when first asked for and kept by
 * path until the destructor.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 samples last about 23 ms.
constexpr int kSamplesPerBuffer = 1024;
// An effect holds a channel while it sounds, so a seventeenth started over sixteen others is not
// heard.
constexpr int kEffectsAtOnce = 16;

// Sound drivers fill standard error with complaints while they look for a device, so it is shut meanwhile.
bool openDeviceQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kSamplesPerBuffer) == 0;
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return opened;
}

// A failed load leaves a null entry under its path, so the error is logged once and the file is
// not tried again.
template <class Cache, class Load>
auto* cachedSound(Cache& cache, const std::string& path, Load load) {
    const auto [entry, isNew] = cache.try_emplace(path);
    if (isNew) {
        entry->second.reset(load(path.c_str()));
        if (!entry->second) logError("cannot load sound {}: {}", path, Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace

MixerAudio::MixerAudio(std::string resourceFolder)
    : resourceFolder_(std::move(resourceFolder)), hasDevice_(openDeviceQuietly()) {
    if (hasDevice_) {
        Mix_AllocateChannels(kEffectsAtOnce);
    } else {
        logDebug("no sound device: {}", Mix_GetError());
    }
}

MixerAudio::~MixerAudio() {
    // The sounds must be freed while the mixer is still open. Left to the members' own
    // destruction, they would go after Mix_Quit().
    music_.clear();
    effects_.clear();
    if (hasDevice_) Mix_CloseAudio();
    Mix_Quit();
}

Mix_Music* MixerAudio::music(const std::string& file) {
    return hasDevice_ ? cachedSound(music_, resourceFolder_ + '/' + file, Mix_LoadMUS) : nullptr;
}

Mix_Chunk* MixerAudio::effect(const std::string& file) {
    return hasDevice_ ? cachedSound(effects_, resourceFolder_ + '/' + file, Mix_LoadWAV) : nullptr;
}

void MixerAudio::playMusic(const std::string& file) {
    constexpr int kLoopForever = -1;
    if (Mix_Music* piece = music(file)) Mix_PlayMusic(piece, kLoopForever);
}

void MixerAudio::stopMusic() {
    if (hasDevice_) Mix_HaltMusic();
}

void MixerAudio::pauseMusic() {
    if (hasDevice_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (hasDevice_) Mix_ResumeMusic();
}

void MixerAudio::playEffect(const std::string& file) {
    constexpr int kAnyChannel = -1;
    if (Mix_Chunk* sound = effect(file)) Mix_PlayChannel(kAnyChannel, sound, 0);
}

void MixerAudio::stopEffects() {
    constexpr int kAllChannels = -1;
    if (hasDevice_) Mix_HaltChannel(kAllChannels);
}

}  // namespace engine
