#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Activities.h"
#include "core/Attributes.h"
#include "core/GameAudio.h"
#include "core/KaPoint.h"
#include "core/Names.h"
#include "core/Numbers.h"
#include "core/Player.h"
#include "core/Prelude.h"
#include "core/Tarvex_android.h"

struct TileLayout;

class PlayerSprite;
class ScriptedEvent;

/// How far the hub's arrival in a month has come with the child's health. Whatever the hub opens, it comes
/// back to the same arrival, in which neither the scene of illness or weariness nor the doctor's choice comes
/// twice; the next month, or the title, begins another.
struct HubArrival {
    int month = 0;                ///< Which month of the game it belongs to; 0 for none.
    bool healthPlayed = false;    ///< The scene of illness or weariness has played to its end.
    bool doctorAnswered = false;  ///< The doctor's choice has been answered.
};

/// The one game-state object: it owns the profile, the bridge and the sound player, holds the tables and
/// whatever must outlive a scene, and applies the rules that several screens need.
class GameManager {
public:
    /// The game manager, built on first use.
    static GameManager* shareGameManager();
    static void reset();

    GameManager();

    // Tables.

    /// The path of a resource for this game's child: for a boy, with "_boy" before the extension.
    std::string AddBoy(const std::string& path) const;

    /// Reads the three event tables, the pieces and the wings for this game's child.
    void loadChildTables();
    /// Reads the week, outing and celebration tables.
    void loadDYMArray();
    static void loadArraywithDYM(Table& table, const std::string& path);
    void readPiceses();
    void readWings();
    void readEndEvent();

    // Rewards.

    /// Rolls one value of a row: a range "3|7" becomes an integer within it and an empty text "0".
    static std::string minORmax(const std::string& value);

    /// A row of the reward table with every value rolled; empty if there is no such row.
    TextDict readFromReward(const TextDict::Name& id) const;

    /// Rolls a row into `currentReward`, and returns that. Ids from 998 on stand for no reward.
    const TextDict& readFromDataBase(const TextDict::Name& id);

    /// Shows changes as floating tiles on `parent`, and returns one action for each tile.
    static std::vector<Action> getAction(const TextDict& changes, Node& parent, bool withCoins);
    /// Takes a tile away at the end of its flight.
    static void actionCallF1(Node& tile) { tile.remove(); }

    /// Applies and shows the difference between the bonuses of an item taken off and one put on.
    void changePropertiesWithID(int oldItem, int newItem);
    /// Shows an item's bonuses without applying them, laid out as the screen has room.
    void tryChangePropertise(int item, const TileLayout& layout);

    /// Adds to the month's total of an attribute or of the coins.
    void addToMonthTotal(const std::string& key, int change);
    /// Pays the winnings of a mini-game week, and counts them for the month's summary.
    void payGameGold(int coins);

    /// Pays `payee` the golden feathers that the money spent so far has earned, and returns how many. It does
    /// not save.
    int checkBugGift(Player& payee);
    /// The same for the game being played, and for the one that a month's saves write.
    int checkBugGift();

    // Events and the calendar.

    /// The dynamic event that is due now, or 0.
    int checkEventwithDYM(EventKind kind, int place = 0, int activity = 0) const;

    /// Opens a scripted event over `opener` and records it as seen within its scene. It does not save.
    ScriptedEvent& addEvent(Node& opener, int event, int z) { return addEvent(opener, event, nullptr, z); }
    /// The same, with an avatar already standing on the event's centre stage.
    ScriptedEvent& addEvent(Node& opener, int event, PlayerSprite* avatar, int z);

    /// The activity planned for a week, counted from 0; the idle week if there is none.
    int plannedActivity(int week) const;

    /// Ends the month, saves, and opens the hub or, after the last year, the ending.
    void moveToNextMonth();

    /// The device's Unix time.
    static std::int64_t getTime();

    // Odds and ends.

    /// Flips the stored sound switch.
    void toggleSounds();
    /// Enables or disables the menus among a node's direct children.
    static void toggleMenuTouchFrom(Node& node, bool enabled);

    const std::unique_ptr<Tarvex_android> bridge = std::make_unique<Tarvex_android>();
    const std::unique_ptr<Player> player = std::make_unique<Player>();
    const std::unique_ptr<GameAudio> audio = std::make_unique<GameAudio>();

    int lastBonusFeathers = 0;  ///< What the last `checkBugGift` that reached a tier paid.
    int wardrobeCategory = WardrobeCategory::Clothes;
    ScreenId screenId = ScreenId::Title;
    int storeTab = StoreTab::Coins;
    int outingCount = 0;               ///< Places visited in this outing.
    int placeId = 0;                   ///< The place chosen on the town map.
    bool missionReady = false;         ///< A mission can be claimed, and the hub has yet to mark its button.
    bool hubSlideIn = false;           ///< The hub's buttons slide in at its next entry.
    bool backFromWardrobe = false;     ///< The hub's bottom bar slides in at its next entry.
    float avatarScale = 1;             ///< The avatar's scale on leaving the hub for the wardrobe.
    HubArrival hubArrival;             ///< The title clears it, so that a continued game arrives anew.
    bool tablesLoaded = false;         ///< The title's continue button has loaded the child's tables.
    int monthGameGold = 0;             ///< Coins won in this month's mini-game weeks.
    std::int64_t serverDayStart = -1;  ///< When today began by the server's clock; -1 until it has answered.
    bool tapsAllowed = true;           ///< The buttons of scrolling lists fire.

    /// From the first week of a month to its end. Meanwhile nothing leads out of the month, the events'
    /// attributes, like the weeks', wait in `monthTotals` for the summary, and the saves write the month's
    /// start.
    bool monthUnderWay() const { return player->isMonthUnderWay(); }

    std::map<std::string, int> monthTotals;  ///< This month's changes of the attributes and the coins.
    std::map<int, int> monthPlan;            ///< Week 0 to 3 to its activity.
    TextDict currentReward;                  ///< The row that `readFromDataBase` rolled last.
    std::vector<TextList> eventRows;         ///< The script read last.

    Table endingRows;     ///< The endings of this game's child.
    Table allEndingRows;  ///< The girl's endings, then the boy's.
    Table monsterRows;
    Table pieceRows;
    Table wingRows;
    Table workbookEvents;
    Table gooutEvents;
    Table celebrationEvents;
    TextList sensitiveWords;  ///< Refused as names.
    std::map<std::string, TextDict, std::less<>> rewardTable;

private:
    void readReward();
    void readOutMonster();
    /// Reads the refused words.
    void readMingan();
    void adoptJavaSoundSwitch();

    static std::unique_ptr<GameManager> _singleton;
};
