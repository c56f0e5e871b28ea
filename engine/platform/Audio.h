#pragma once

#include <string>

namespace engine {

/// One looped piece of music and any number of effects. Files are named as resources; a missing one logs an
/// error.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(const std::string& file) = 0;
    virtual void stopEffects() = 0;
};

}  // namespace engine
