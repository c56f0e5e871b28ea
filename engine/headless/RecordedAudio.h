#pragma once

#include <set>
#include <string>

#include "engine/headless/Recent.h"
#include "engine/platform/Audio.h"

namespace engine {

/// Plays nothing and remembers the latest of what it was asked to play. A missing file logs one error.
class RecordedAudio : public Audio {
public:
    /// Far more than a test reads after one gesture, while a game goes on playing for as long as it runs.
    static constexpr std::size_t kKeptSounds = 64;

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
    /// The newest last.
    Recent<std::string> musicStarted{kKeptSounds};
    Recent<std::string> effects{kKeptSounds};
    int effectStops = 0;

private:
    void check(const std::string& file);

    std::set<std::string> checked_;
};

}  // namespace engine
