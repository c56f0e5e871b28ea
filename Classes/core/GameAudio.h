#pragma once

// Music and effects share one set of numbers: number n is the file "music/music_n.mp3". Scripts give them as
// plain numbers, which `Music{n}` and `Effect{n}` take.

enum class Music {
    None = 0,
    Home = 1,
    Tender = 2,
    WorkingWeek = 3,
    Title = 4,
    TownMap = 5,
    Night = 6,
    Comedy = 7,
    Festival = 8,
    Winter = 9,
    Battle = 10,
    Ending = 19,
};

enum class Effect {
    Tile = 11,
    Combo = 12,
    MonsterBlow = 13,
    ChildBlow = 14,
    Click = 31,
    Fanfare = 33,
    Surprise = 39,
    Prize = 40,
    Flip = 41,
    Miss = 42,
};

/// Plays the numbered music and effects, as long as the stored sound switch is on.
class GameAudio {
public:
    GameAudio();

    /// Whether the stored sound switch is on.
    static bool isOn();

    /// Changes the looped music, unless it is playing already.
    void playMusci(Music music);
    void playEffect(Effect effect);

    /// Stops the music and all effects.
    void stopMusic();

    Music currentMusic = Music::None;

private:
    void PreloadMusic();
    void PreloadSound();
};
