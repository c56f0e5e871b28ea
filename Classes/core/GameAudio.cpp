/*
 * Plays music and effects by number through the director's audio, as long as the stored switch is
 * on. Construction preloads the listed sounds. `currentMusic` remembers what was started last, so
 * that asking for it again does not restart it, and `stopMusic` clears it so that the same music
 * can start anew.
 */
#include "core/GameAudio.h"

#include "core/Prelude.h"
#include "core/ZelUserDefault.h"
#include "engine/platform/Audio.h"

namespace {

constexpr Music kPreloadedMusic[] = {Music::Home,    Music::Tender, Music::WorkingWeek, Music::Title,
                                     Music::TownMap, Music::Night,  Music::Comedy,      Music::Festival,
                                     Music::Winter,  Music::Battle, Music::Ending};

constexpr Effect kPreloadedEffects[] = {Effect::Tile,      Effect::Combo, Effect::MonsterBlow,
                                        Effect::ChildBlow, Effect::Click, Effect::Fanfare,
                                        Effect::Surprise,  Effect::Prize, Effect::Flip};

// Serves both enums, since their values name files in the same way: `Effect::Click`, which is 31,
// gives "music/music_31.mp3".
template <class Sound>
std::string fileOf(Sound sound) {
    return fmt::format("music/music_{}.mp3", static_cast<int>(sound));
}

}  // namespace

GameAudio::GameAudio() {
    PreloadMusic();
    PreloadSound();
}

void GameAudio::PreloadMusic() {
    for (Music music : kPreloadedMusic) director().audio().preloadMusic(fileOf(music));
}

void GameAudio::PreloadSound() {
    for (Effect effect : kPreloadedEffects) director().audio().preloadEffect(fileOf(effect));
}

bool GameAudio::isOn() {
    return ZelUserDefault::shared()->loadBool(kMusicSwitch);
}

void GameAudio::playMusci(Music music) {
    // A request made while the switch is off leaves `currentMusic` alone, so it can be repeated
    // later.
    if (music == currentMusic || !isOn()) return;
    director().audio().stopMusic();
    director().audio().playMusic(fileOf(music));
    currentMusic = music;
}

void GameAudio::playEffect(Effect effect) {
    if (isOn()) director().audio().playEffect(fileOf(effect));
}

// Does not ask the switch, so it also silences what still sounds after the switch went off.
void GameAudio::stopMusic() {
    currentMusic = Music::None;
    director().audio().stopMusic();
    director().audio().stopEffects();
}
