/*
 * Replaces playback with public fields that the caller can read, checking each file name on the
 * way in.
 */
#include "engine/headless/RecordedAudio.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/scene/Director.h"

namespace engine {

void RecordedAudio::check(const std::string& file) {
    // The insertion comes first, so each name is looked for on disk, and reported, at most once.
    if (checked_.insert(file).second && !director().files().exists(file)) logError("missing sound {}", file);
}

void RecordedAudio::preloadMusic(const std::string& file) {
    check(file);
}

void RecordedAudio::playMusic(const std::string& file) {
    check(file);
    musicStarted.push_back(file);
    music = file;
    musicPaused = false;
}

void RecordedAudio::stopMusic() {
    // Leaves `musicPaused` as it is; the next `playMusic` resets it.
    music.clear();
}

void RecordedAudio::preloadEffect(const std::string& file) {
    check(file);
}

void RecordedAudio::playEffect(const std::string& file) {
    check(file);
    effects.push_back(file);
}

}  // namespace engine
