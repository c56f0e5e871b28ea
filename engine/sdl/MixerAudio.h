#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/base/Owned.h"
#include "engine/platform/Audio.h"

namespace engine {

/// Sound through the default device. Without one, it does nothing.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::string resourceFolder);
    ~MixerAudio() override;

    void preloadMusic(const std::string& file) override { music(file); }
    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void preloadEffect(const std::string& file) override { effect(file); }
    void playEffect(const std::string& file) override;
    void stopEffects() override;

private:
    /// Loaded at first use; null if that failed or there is no device.
    Mix_Music* music(const std::string& file);
    Mix_Chunk* effect(const std::string& file);

    std::string resourceFolder_;
    bool hasDevice_;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

}  // namespace engine
