/*
 * Moves the profile between memory, the save store and its file, and applies the rules that change
 * it. Two tables of member pointers drive loading and saving, so one visitor for each direction
 * serves both the game and the world. Saves go through `savedProfile`: while a month or a scene
 * plays, that is the copy in `gameOnFile`, otherwise the live profile. Values are first put into
 * the store and reach the file only with `flushWithGrants`. A `SceneKeeping` holds a weak pointer
 * to its copy and acts on the profile only while that copy is still the one kept.
 */
#include "core/Player.h"

#include <algorithm>
#include <optional>
#include <span>
#include <variant>

#include "core/Activities.h"
#include "core/Attributes.h"
#include "core/GrantLedger.h"
#include "core/Numbers.h"
#include "core/Prelude.h"
#include "core/ZelUserDefault.h"

namespace {

constexpr int kTeenAge = 14;
constexpr int kMonsterKinds = 10;

/// A member of the profile and the key under which it is saved.
struct SavedMember {
    const char* key;
    // The alternative held here picks the type to read, or the overload that writes, when the
    // tables are visited.
    std::variant<int Player::*, std::int64_t Player::*, std::string Player::*, TextList Player::*,
                 TextDict Player::*>
        member;
};

// The key is the member's own spelling, so renaming a member also changes the key under which it
// is looked up.
#define SAVED(name) (SavedMember{#name, &Player::name})

// clang-format off
// Both tables are in the order of the save file.
constexpr SavedMember kGameMembers[] = {
    SAVED(call), SAVED(name), SAVED(constellation), SAVED(version), SAVED(bloodtype), SAVED(lastShowTVDate),
    SAVED(years), SAVED(months), SAVED(weeks), SAVED(age), SAVED(birth_months), SAVED(birth_days), SAVED(sex),
    SAVED(childSex), SAVED(isEnd), SAVED(pEye), SAVED(adventureNum), SAVED(adventureGuide), SAVED(LinkGame),
    SAVED(DataDict), SAVED(opinionDict), SAVED(classDict), SAVED(classDictCount), SAVED(eventArray),
    SAVED(nowDressingDict), SAVED(monsterGetNum), SAVED(lastMonthClass), SAVED(dayEventArray),
    SAVED(otherDict), SAVED(missionDict),
};

constexpr SavedMember kWorldMembers[] = {
    SAVED(clothesArray), SAVED(gold), SAVED(goldMultiple), SAVED(noAD), SAVED(isComment), SAVED(weixinNum),
    SAVED(weixinAttention), SAVED(faceBookAttention), SAVED(lastEnd), SAVED(thirteenAdd), SAVED(fiveAdd),
    SAVED(DayRewardTime), SAVED(DayRewardNum), SAVED(additionGift), SAVED(IAPPrice), SAVED(Ntb),
    SAVED(APNRewardTime), SAVED(yueGift), SAVED(aizeer), SAVED(packa), SAVED(packb), SAVED(giftLimit),
    SAVED(isLimit), SAVED(theUpdateGivet), SAVED(twiceGame), SAVED(isPlayFlopGame), SAVED(isUpdated),
    SAVED(photoEndArray), SAVED(photoeventArray), SAVED(nomoveTask), SAVED(taskArray), SAVED(buyStoreDance),
    SAVED(weixinArray), SAVED(puzzleArray), SAVED(clothesArrayBoy), SAVED(PieceDict), SAVED(FeathersDict),
};

#undef SAVED

/// The activities that have a level and a count, and the two ids that stand for no reward.
constexpr int kCountedActivities[] = {
    Activity::Idle, Activity::Letters, Activity::Spellcraft, Activity::Dance, Activity::Music,
    Activity::Etiquette, Activity::Swordplay, Activity::Healing, Activity::NightLore, Activity::Bakery,
    Activity::Farm, Activity::Ranger, Activity::Theatre, Activity::Hunting, Activity::TileGame,
    Activity::Rest, 999, 998,
};
// clang-format on

constexpr int kDefaultGirlHair[] = {118, 119, 120, 121};
constexpr int kDefaultBoyHair[] = {114, 116};

ZelUserDefault& store() {
    return *ZelUserDefault::shared();
}

/// A stored value, as a member of this type takes it.
template <class T>
std::optional<T> stored(const char* key);

template <>
std::optional<int> stored(const char* key) {
    return store().findInt(key);
}

template <>
std::optional<std::int64_t> stored(const char* key) {
    return store().findInt64(key);
}

template <>
std::optional<std::string> stored(const char* key) {
    return store().findString(key);
}

template <>
std::optional<TextList> stored(const char* key) {
    const auto list = store().findVectorString(key);
    return list ? std::optional<TextList>(*list) : std::nullopt;
}

template <>
std::optional<TextDict> stored(const char* key) {
    const auto map = store().findMapSS(key);
    if (!map) return std::nullopt;
    TextDict dict;
    for (const auto& [name, text] : *map) dict.set(name, text);
    return dict;
}

void saveArray(const TextList& list, const char* key) {
    store().saveVectorString(key, list);
}

void saveDict(const TextDict& map, const char* key) {
    store().saveMapSS(key, {map.begin(), map.end()});
}

/// An absent key loads as 0 or empty; a value that cannot be read leaves the member as it is.
struct MemberLoader {
    Player& player;
    const char* key;

    template <class T>
    void operator()(T Player::*member) const {
        T& value = player.*member;
        if (auto found = stored<T>(key)) {
            value = std::move(*found);
        } else if (!store().contains(key)) {
            value = T();
        }
    }
};

struct MemberSaver {
    const Player& player;
    const char* key;

    void operator()(int Player::*member) const { store().saveInt(key, player.*member); }
    void operator()(std::int64_t Player::*member) const { store().saveInt64(key, player.*member); }
    void operator()(std::string Player::*member) const { store().saveString(key, player.*member); }
    void operator()(TextList Player::*member) const { saveArray(player.*member, key); }
    void operator()(TextDict Player::*member) const { saveDict(player.*member, key); }
};

void load(Player& player, std::span<const SavedMember> members) {
    for (const auto& [key, member] : members) std::visit(MemberLoader{player, key}, member);
}

void save(const Player& player, std::span<const SavedMember> members) {
    for (const auto& [key, member] : members) std::visit(MemberSaver{player, key}, member);
}

/// Writes the save store with the ids of the grants from outside that it holds; once it is written, the
/// record of grants lets go of them.
bool flushWithGrants() {
    GrantLedger& grants = GrantLedger::shared();
    // The ids go into the store before the flush, so that one write carries both them and the
    // values granted. A failed flush returns before `retire`, and the ledger keeps its record for
    // the next save.
    grants.storeIds();
    if (!store().flush()) return false;
    grants.retire();
    return true;
}

}  // namespace

Player::Player() {
    newGameFile();
    // A pack can be paid for before any game has been saved, so a world may be stored without a game.
    if (hasSavedGame() || store().contains(kGoldKey)) {
        loadPhotoFile();
        return;
    }
    newWorld();
    if (store().contains(kMusicSwitch)) return;  // Set on the title of an earlier run.
    store().saveBool(kMusicSwitch, true);
    store().saveBool(kEffectSwitch, true);
    store().flush();
}

// `keptFor` and `gameOnFile` are left at their defaults, so a copy keeps nothing itself and its
// own `savedProfile` is the copy.
Player::Player(const Player& other)
    : kaPlayerProperty(other), GameProfile(other), WorldProfile(other), gameUnderWay(other.gameUnderWay) {}

void Player::newWorld() {
    static_cast<WorldProfile&>(*this) = {};
    checkNeedWoods();
}

void Player::loadPhotoFile() {
    load(*this, kWorldMembers);
    checkNeedWoods();
}

void Player::checkNeedWoods() {
    for (int item : kDefaultGirlHair) clothesArray.addOnce(item);
    for (int item : kDefaultBoyHair) clothesArrayBoy.addOnce(item);
}

void Player::newGameFile() {
    // Assigning through the base class resets just that record; the world's members stay as they
    // are.
    static_cast<kaPlayerProperty&>(*this) = {};
    static_cast<GameProfile&>(*this) = {};
    for (int activity : kCountedActivities) {
        classDict.set(activity, 1);
        classDictCount.set(activity, 0);
    }
    nowDressingDict = {{OutfitSlot::HeadDress, "0"},
                       {OutfitSlot::Clothes, "94"},
                       {OutfitSlot::HairTop, "118"},
                       {OutfitSlot::HairBack, "119"},
                       {OutfitSlot::Wing, "0"}};
    monsterGetNum.assign(kMonsterKinds, "0");
    bloodType();
    gameUnderWay = false;
    // A copy still kept belongs to the game before this one, and the saves would go on writing it
    // in place of the new game.
    stopKeeping();
}

void Player::bloodType() {
    // The zeros come first, so that they cannot overwrite the two starting values set after them.
    for (const char* key : kAttributes) DataDict.setDecimal(key, 0);
    DataDict.setDecimal(Attribute::Energy, 50);
    DataDict.setDecimal(Attribute::Magic, 1);
    for (const char* key : kAffections) opinionDict.setDecimal(key, 0);
}

void Player::loadProfile() {
    newGameFile();  // What cannot be read stays as in a new game.
    // An absent key sets a calendar count to 0, which the step below raises to 1. There is no
    // upper limit there, so a `weeks` of 5, a finished month, is kept.
    load(*this, kGameMembers);
    // From a date before the calendar's first, a month or a game would never end.
    for (int* count : {&years, &months, &weeks}) *count = std::max(1, *count);
    if (!nowDressingDict.contains(OutfitSlot::Wing)) nowDressingDict.set(OutfitSlot::Wing, 0);
    gameUnderWay = hasSavedGame();
}

bool Player::saveProfile() {
    // Set before the outcome is known: after a failed flush, `saveSafely` still writes the game
    // and not the world alone.
    gameUnderWay = true;
    store().saveBool(kHasGameKey, true);
    save(savedProfile(), kGameMembers);
    storeWorld();
    if (!flushWithGrants()) return false;
    logDebug("save profile");
    return true;
}

void Player::storeWorld() {
    save(savedProfile(), kWorldMembers);
}

bool Player::saveWorldProfile() {
    storeWorld();
    return flushWithGrants();
}

bool Player::saveSafely() {
    return gameUnderWay ? saveProfile() : saveWorldProfile();
}

void Player::beginMonth() {
    // This replaces a copy that a scene made. The scene's weak pointer then no longer matches, so
    // ending that scene leaves the month alone.
    keepOnFile(KeptFor::Month);
}

void Player::endMonth() {
    // The check keeps a scene's copy from being dropped here. Nothing is saved at this point; the
    // next save writes the live game.
    if (isMonthUnderWay()) stopKeeping();
}

SceneKeeping Player::keepScene() {
    if (keptFor != KeptFor::None) return SceneKeeping(nullptr, nullptr);
    keepOnFile(KeptFor::Scene);
    return SceneKeeping(this, gameOnFile);
}

void Player::keepOnFile(KeptFor what) {
    // The copy constructor is private, so `std::make_shared` could not call it.
    gameOnFile.reset(new Player(*this));
    keptFor = what;
}

void Player::stopKeeping() {
    gameOnFile.reset();
    keptFor = KeptFor::None;
}

void Player::endScene() {
    // Has to come before the save, which would otherwise write the copy from the scene's start and
    // miss what the scene changed.
    stopKeeping();
    saveSafely();
}

// Outside grants survive the return because `grantFromOutside` gave them to the copy too. With 100
// coins at the start, 30 spent in the scene and 500 bought, the live game has 570 and the copy
// 600; the game goes back to 600. The copy is released last, since the three assignments read from
// it.
void Player::cutSceneShort() {
    static_cast<kaPlayerProperty&>(*this) = *gameOnFile;
    static_cast<GameProfile&>(*this) = *gameOnFile;
    static_cast<WorldProfile&>(*this) = *gameOnFile;
    stopKeeping();
}

Player* SceneKeeping::profileStillKeeping() const {
    // A copy still there is still the profile's, so the profile is there too.
    const std::shared_ptr<Player> kept = onFile.lock();
    // `game` is followed only after the lock has succeeded, as the pointer may outlive the
    // profile. The comparison then rules out a copy that has been replaced.
    return kept && kept == game->gameOnFile ? game : nullptr;
}

void SceneKeeping::end() {
    if (Player* owner = profileStillKeeping()) owner->endScene();
    // With the pointer cleared, the destructor's `cutShort` finds no copy and cannot undo a scene
    // that has ended.
    onFile.reset();
}

void SceneKeeping::cutShort() {
    if (Player* owner = profileStillKeeping()) owner->cutSceneShort();
    onFile.reset();
}

void Player::grantFromOutside(const std::function<void(Player&)>& grant) {
    // The grant must change the profile passed to it and not one it has captured, or one of the
    // two would miss it.
    if (gameOnFile) grant(*gameOnFile);
    grant(*this);
}

bool Player::hasSavedGame() {
    // Only a saved game stores the flag, so a value that cannot be read still tells of one.
    return store().findBool(kHasGameKey).value_or(store().contains(kHasGameKey));
}

// Goes through the keys that the profile already has, so a reward for an attribute or character it
// lacks is ignored. Attributes become whole numbers no lower than 0, even those without a reward:
// 50 with a reward of -60 ends at 0. Affections keep their decimals and have no lower limit.
void Player::mergeRewardValues(const TextDict& reward) {
    for (auto& [key, text] : DataDict) {
        const std::string sum =
            reward.contains(key) ? decimalText(toFloat(text) + reward.decimal(key)) : text;
        text = std::to_string(std::max(0, toInt(sum)));
    }
    for (auto& [key, text] : opinionDict) {
        if (reward.contains(key)) {
            logDebug("value is  {}", reward.text(key));
            text = decimalText(toFloat(text) + reward.decimal(key));
        } else {
            logDebug("now is  {}", text);
        }
    }
    addGold(reward.integer(kCoins));
}

void Player::addGold(int amount) {
    // The sum stops at the ends of the int range but not at 0, so a charge above the balance
    // leaves a negative number.
    gold = saturatingAdd(gold, amount);
}

void Player::addAttribute(std::string_view key, int change) {
    // The old value is read as a whole number, so stored decimals are not carried over. For
    // example, 30 changed by -50 gives -20, which is stored as 0.
    DataDict.set(key, std::max(0, saturatingAdd(attribute(key), change)));
}

void Player::finishWeek() {
    weeks = saturatingAdd(weeks, 1);
}

int Player::getAgeGroup() const {
    return age < kTeenAge ? 1 : 2;
}

int Player::getHP() const {
    return attribute(Attribute::Energy);
}

// A fifth of Force and Magic together, cut toward zero: 37 and 1 give 7.6, so 7.
int Player::getAttack() const {
    const float might = DataDict.decimal(Attribute::Force) + DataDict.decimal(Attribute::Magic);
    return truncateToInt(static_cast<float>(might * 0.2));
}

int Player::getDefense() const {
    // A tenth of Iq, cut the same way: 47 gives 4.
    return truncateToInt(static_cast<float>(DataDict.decimal(Attribute::Iq) * 0.1));
}

bool Player::isIll() const {
    // The comparison is strict, so a child whose Energy equals Tired is not ill.
    return DataDict.decimal(Attribute::Energy) < DataDict.decimal(Attribute::Tired);
}
