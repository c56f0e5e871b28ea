#pragma once

#include <vector>

#include "core/girlsObject.h"
#include "minigames/cards/FlopCard.h"

/// The June memory game: sixteen cards, against an opponent who remembers nothing. Whoever finds a pair plays
/// again, and the player wins the prizes on the pairs taken.
class FlopGameLayer : public Layer, public girlsObject {
public:
    static Ref<Scene> createScene() { return makeScene<FlopGameLayer>(); }

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    /// One of the two at the table.
    struct Side {
        float iconScale;
        Point pile;  ///< Where the first pair lands on the banner.
        Sprite* icon = nullptr;
        std::vector<DealtCard> pairs;
    };

    void initGame();
    /// Deals the cards.
    void initCardUI();
    /// Lays a card on its place, face down.
    FlopCard* produceCard(const DealtCard& card);
    Side& sideToPlay() { return playersTurn ? playerSide : opponentSide; }

    /// Turns a card up as the first or the second choice.
    void choose(FlopCard& card);
    /// Judges the two chosen cards.
    void addTipsArm();
    /// Turns both face down again.
    void turnBack();
    /// Announces that the turn has passed.
    void flashArm();
    void pulseSideToPlay();
    /// Starts the next move, or ends the game.
    void checkWhoesTurn();
    /// Takes the chosen pair off the table.
    void updateData();
    /// Sends a card's picture flying to the pile of the side to play.
    void starAction(const FlopCard& card);
    /// The curve of that flight.
    Action getBezierAct(Point from);

    // The opponent's two picks.
    void NPCOpenOne();
    void NPCOpenTwo();
    void chooseAtRandom();

    /// Pays and shows the player's pairs.
    void gameSettlement();
    /// Returns to the hub.
    static void onCloseCallBack();

    Sprite* banner = nullptr;
    Node* introLayer = nullptr;
    Side playerSide{.iconScale = 0.8f, .pile = {240, 176}};
    Side opponentSide{.iconScale = 1, .pile = {480, 176}};
    std::vector<FlopCard*> table;
    std::vector<FlopCard*> choices;
    bool playersTurn = true;
    bool busy = false;  ///< A pair is being judged, or the opponent plays.
};
