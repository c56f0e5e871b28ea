#pragma once

#include <string>

#include "core/GameManager.h"

/// The mix-in that hands a screen, a pop-up or a sprite the game manager and the player.
class girlsObject {
public:
    GameManager* getGameManager() const { return gameManager; }
    void setGameManager(GameManager* manager) { gameManager = manager; }
    Player* getPlayer() const { return player; }
    void setPlayer(Player* profile) { player = profile; }

    static std::string stringWithInt(int number) { return std::to_string(number); }

protected:
    /// The sound of a button.
    void click() const { playEffect(Effect::Click); }
    void playEffect(Effect effect) const { gameManager->audio->playEffect(effect); }
    void playMusic(Music music) const { gameManager->audio->playMusci(music); }

    GameManager* gameManager = GameManager::shareGameManager();
    Player* player = gameManager->player.get();
};
