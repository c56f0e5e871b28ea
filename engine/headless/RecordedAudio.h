#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace engine {

/// Plays nothing and remembers what it was asked for. A missing file logs one error.
class RecordedAudio : public Audio {
public:
    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void stopEffects() override { ++effectStops; }

    /// The music playing now; empty for none.
    std::string music;
    bool musicPaused = false;
    std::vector<std::string> musicStarted;
    std::vector<std::string> effects;
    std::vector<std::string> preloadedMusic;
    std::vector<std::string> preloadedEffects;
    int effectStops = 0;

private:
    void check(const std::string& file);

    std::set<std::string> checked_;
};

}  // namespace engine
