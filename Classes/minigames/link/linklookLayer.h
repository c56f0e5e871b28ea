#pragma once

#include <vector>

#include "core/KALayer.h"
#include "core/girlsObject.h"
#include "minigames/link/LinkBoard.h"
#include "minigames/link/LinkClock.h"
#include "minigames/link/LinkLookItem.h"
#include "widgets/PopUp.h"
#include "widgets/Traced.h"

/// The tile game's week: pairs of tiles are cleared against the clock, for pay that grows with the seconds
/// left. The first such week of a game begins with a lesson on two tiles.
class linklookLayer : public Traced<KALayer>, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<linklookLayer>(); }

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

private:
    /// Goes on after the title card.
    void initgameLayer();
    /// Starts the lesson, unless this game has had it; tells whether it did.
    bool isGuideGuide();
    void pointAt(LinkLookItem& tile);
    void finishGuide();

    /// Draws a level and starts it.
    void refreshGame();
    /// Sets the board and the clock from a level drawn at random; false if the level table is unusable.
    bool initData();
    /// Builds the picture of the board, in place of any before.
    void initChess();
    void addTile(int kind, int order);

    /// The tap on a tile.
    void functionSelect(LinkLookItem& tile);
    /// Enlarges the tile of this order alone.
    void seleteMenubig(int order);
    /// Clears the pair of these orders.
    void deleteWithOrder(int selected, int tapped);
    void checkCombo(Cell cell);
    /// The badge of the count of pairs cleared in a row, over the last tile of the pair and within the board.
    void showComboBadge(Cell cell);
    void gameUpdate();

    void gameEnd();
    void finishWeek();
    void showReward(int reward);
    /// Closes the pop-up with the reward.
    void functionGameQuit();

    static constexpr int kNoTile = -1;

    SheetHolder sheet{"textures/chess.plist"};
    LinkBoard board;
    LinkClock clock;
    int selectedOrder = kNoTile;
    bool inGuide = false;
    Timer tick;

    Sprite* boardSprite = nullptr;
    ProgressBar* timeBar = nullptr;
    DigitLabel* timeLabel = nullptr;
    Menu* chessMenu = nullptr;
    std::vector<LinkLookItem*> chessItems;  ///< The tiles still in play.
    Weak<Sprite> guideHand;
    Weak<Sprite> comboBadge;
    Weak<PopUp> resultPopup;
};
