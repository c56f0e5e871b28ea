#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/TextDict.h"
#include "core/TextList.h"

inline constexpr int kMale = 1;
inline constexpr int kFemale = -1;

inline constexpr int kLastYear = 5;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kWeeksPerMonth = 4;

/// The mark in `dayEventArray` of the December parcels, set when they have been caught.
inline constexpr int kParcelsCaught = 12;

// Every member of the three records below is saved under its own name. Times are in seconds since 1970.

/// Who the family is and where the calendar stands.
struct kaPlayerProperty {
    std::string call = "妈妈";  ///< What the child calls the parent.
    std::string name = "小养";  ///< The child's name.
    std::string constellation = "金牛";
    int bloodtype = 1;
    int years = 1;
    int months = 1;
    int weeks = 1;  ///< The week being played; 5 once all four are done.
    int age = 12;
    int birth_months = 1;
    int birth_days = 1;
    int sex = kFemale;  ///< The parent's.
    int childSex = kFemale;
    int isEnd = 0;  ///< An ending was reached in this game.
    int pEye = 1;   ///< The style of the child's eyes.
    std::string version = "1.1";
};

/// What one game has gathered. A new game starts it afresh.
struct GameProfile {
    TextDict DataDict;         ///< Attribute to value.
    TextDict opinionDict;      ///< Character to affection.
    TextDict classDict;        ///< Activity to level.
    TextDict classDictCount;   ///< Activity to times done.
    TextDict nowDressingDict;  ///< Outfit slot to item id, "0" for none.
    TextList eventArray;       ///< The events opened so far.
    TextList dayEventArray;    ///< Once-a-month markers, such as `kParcelsCaught`.
    TextDict otherDict;        ///< The month and year of the last talk.
    TextDict missionDict;      ///< Deeds that missions wait for.
    int adventureNum = 0;
    int adventureGuide = 0;   ///< The battle's introduction was shown.
    TextList monsterGetNum;   ///< Wins over each monster.
    TextList lastMonthClass;  ///< The four activities of the last plan.
    int LinkGame = 0;         ///< The tile game's tutorial was completed.
    int lastShowTVDate = 0;   ///< The month in which the rest button was last used.
};

/// What is kept from one game to the next.
struct WorldProfile {
    TextDict PieceDict;        ///< Clothing piece to count.
    TextDict FeathersDict;     ///< Feather colour to count.
    TextList photoeventArray;  ///< Story pictures in the album.
    TextList photoEndArray;    ///< Ending pictures in the album.
    TextList puzzleArray;
    TextList clothesArray = {"94", "95"};  ///< Outfit items owned for the girl.
    TextList nomoveTask;                   ///< One-off missions claimed.
    TextList taskArray;                    ///< Other missions claimed.
    int gold = 3000;                       ///< The coins. Change them with `Player::addGold`.
    int goldMultiple = 1;                  ///< Multiplies a week's pay.
    int noAD = 0;
    int isComment = 0;
    TextList buyStoreDance;  ///< Packs bought.
    int weixinNum = 0;       ///< How often a picture was shared.
    int weixinAttention = 0;
    int faceBookAttention = 0;
    TextList weixinArray;  ///< Pictures already shared.
    int lastEnd = 0;
    int thirteenAdd = 0;
    int fiveAdd = 0;
    std::int64_t DayRewardTime = 0;  ///< Server day of the last login reward, in seconds.
    int DayRewardNum = 0;            ///< Login rewards paid so far.
    int additionGift = -1;           ///< Highest purchase-bonus tier paid.
    std::string IAPPrice = "0";      ///< Money spent on purchases.
    std::int64_t APNRewardTime = 0;
    TextList clothesArrayBoy = {"104", "105"};  ///< Outfit items owned for the boy.
    int Ntb = 0;                                ///< The boy may be chosen.
    int yueGift = 0;                            ///< 1 while a notice waits on the hub, then 2.
    int aizeer = 0;                             ///< This and the next two: story packs owned.
    int packa = 0;
    int packb = 0;
    std::int64_t giftLimit = 0;  ///< When the timed coin offer began.
    int isLimit = 0;             ///< 2 while the timed coin offer runs.
    int theUpdateGivet = 0;
    int twiceGame = 0;       ///< Endings reached over all games.
    int isPlayFlopGame = 0;  ///< The card game was played this June.
    int isUpdated = 0;
};

class SceneKeeping;

/// The profile: the game being played and the world that outlasts it. Screens change its members directly;
/// a change lasts once it has been saved.
class Player : public kaPlayerProperty, public GameProfile, public WorldProfile {
public:
    /// Loads the stored world or makes a new one. The game's members start as those of a new game.
    Player();

    /// Starts a fresh game in memory. The stored game stays until the next `saveProfile`.
    void newGameFile();

    /// Continues the stored game. A value that cannot be read stays as in a new game.
    void loadProfile();

    /// Writes the game and the world to the save file; while a month or a scene is played, as they were at
    /// its start. Each save gives whether the file was written.
    bool saveProfile();

    /// Writes the world to the save file; the stored game stays as it was last saved. A grant of coins,
    /// feathers, pieces or a share is saved with this or `saveSafely` at once, so that closing the window
    /// never takes it back; during a month or a scene, only one that comes through `grantFromOutside`.
    bool saveWorldProfile();

    /// Writes to the save file at any moment: the world, and the game only if one is under way.
    bool saveSafely();

    /// Sets the game aside, as it was last saved, on returning to the title.
    void leaveGame() { gameUnderWay = false; }

    /// True from `loadProfile` or `saveProfile` on, until `leaveGame` or `newGameFile`: so not on the title,
    /// in the opening or before the naming is confirmed.
    bool isGameUnderWay() const { return gameUnderWay; }

    /// Keeps the game as it is now for the saves until `endMonth`. A month reaches the save file whole, at
    /// its end, so that a window closed in the middle of one opens on its start and the month is played once.
    /// A scene that keeps the game hands it over to the month.
    void beginMonth();
    void endMonth();
    bool isMonthUnderWay() const { return keptFor == KeptFor::Month; }

    /// Keeps the game as it is now for the saves until the scene's keeping ends, unless a month or another
    /// scene keeps it already: a scene reaches the save file whole, its marks together with what it grants.
    [[nodiscard]] SceneKeeping keepScene();

    /// Applies what comes from outside the month or the scene, such as a purchase, to the game being played
    /// and to the one that the saves write meanwhile, so that the file keeps it at once and after their end.
    /// `grant` runs once for each, the game being played last, and must not call this again.
    void grantFromOutside(const std::function<void(Player&)>& grant);

    /// Whether the save store holds a game to continue.
    static bool hasSavedGame();

    /// Adds a rolled reward row to the attributes, the affections and the coins.
    void mergeRewardValues(const TextDict& reward);

    /// Pays, or charges a negative amount, without overflowing.
    void addGold(int amount);

    int attribute(std::string_view key) const { return DataDict.integer(key); }
    int affection(std::string_view key) const { return opinionDict.integer(key); }
    int timesDone(int activity) const { return classDictCount.integer(activity); }
    bool hasSeen(int event) const { return eventArray.contains(event); }

    /// Changes an attribute by whole points, not below 0.
    void addAttribute(std::string_view key, int change);

    /// Counts the week being played as done.
    void finishWeek();

    bool isGirl() const { return childSex == kFemale; }
    bool isPastLastYear() const { return years > kLastYear; }
    bool showsAds() const { return noAD != 1; }

    /// The outfit items owned for this game's child.
    TextList& ownedClothes() { return isGirl() ? clothesArray : clothesArrayBoy; }
    const TextList& ownedClothes() const { return isGirl() ? clothesArray : clothesArrayBoy; }

    /// 1 while the child is younger than 14, then 2.
    int getAgeGroup() const;
    int getHP() const;
    int getAttack() const;
    int getDefense() const;
    bool isIll() const;

private:
    friend class SceneKeeping;

    /// For what the game is kept on file: while a month or a scene plays, the saves write it as it began.
    enum class KeptFor { None, Month, Scene };

    /// A copy for the saves of a month or a scene, without one of its own.
    Player(const Player& other);

    /// What the saves write.
    const Player& savedProfile() const { return gameOnFile ? *gameOnFile : *this; }
    /// Keeps the game as it is now on file for `what`, in the place of any month or scene that kept it.
    void keepOnFile(KeptFor what);
    /// Lets go of the game on file: the saves write the game as it is again.
    void stopKeeping();
    /// Ends the scene that keeps the game and saves the game, with all that the scene changed.
    void endScene();
    /// Ends the scene that keeps the game cut short: the game goes back to how it was at the scene's start,
    /// as the file holds it, so that the scene comes again.
    void cutSceneShort();
    /// Puts the world into the save store; it reaches the file with the next flush.
    void storeWorld();
    void newWorld();
    /// Loads the world. A value that cannot be read stays as in a new world.
    void loadPhotoFile();
    /// Makes sure that the default hair styles are owned.
    void checkNeedWoods();
    /// Gives the child the starting attributes and affections.
    void bloodType();

    bool gameUnderWay = false;
    KeptFor keptFor = KeptFor::None;
    /// The game as the file holds it while a month or a scene plays, as it was at its start with what has
    /// come from outside since; the saves write it. Shared only so that a scene's keeping can tell whether
    /// the copy that it made is still the one kept.
    std::shared_ptr<Player> gameOnFile;
};

/// A scene's keeping of the game for the saves, from the scene's start to its end, which says what becomes
/// of the scene: `end` saves it with all that it changed; `cutShort`, or dropping a keeping that has not
/// ended, puts the game back as the file holds it, so that the scene comes again. A keeping made while a
/// month or another scene keeps the game keeps nothing, and so does one whose game has been left since (a
/// new game, a month begun, a profile built anew): its end changes nothing.
class SceneKeeping {
public:
    SceneKeeping(const SceneKeeping&) = delete;
    SceneKeeping& operator=(const SceneKeeping&) = delete;
    ~SceneKeeping() { cutShort(); }

    void end();
    void cutShort();

private:
    friend class Player;
    SceneKeeping(Player* game, const std::shared_ptr<Player>& onFile) : game(game), onFile(onFile) {}

    /// The profile while it still keeps this keeping's copy, else null.
    Player* profileStillKeeping() const;

    Player* game = nullptr;
    /// The copy made for this scene; it goes with the profile, or once another month or scene takes over.
    std::weak_ptr<Player> onFile;
};
