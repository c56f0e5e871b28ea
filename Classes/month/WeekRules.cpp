/*
 * Answers the questions of a planned week from ids and counts: whether an activity is locked,
 * where it takes place, which event list closes it and which level follows. The functions keep no
 * state and change nothing in the player. They lean on the order of the Activity ids, so a new id
 * must fall within the right range.
 */
#include "month/WeekRules.h"

#include <algorithm>
#include <map>

#include "core/Activities.h"
#include "core/Numbers.h"
#include "core/Prelude.h"

namespace {

constexpr int kTopLessonLevel = 4;
constexpr int kTopJobLevel = 2;

// The story events that unlock activities.
constexpr int kNightLoreForBoy = 1501;
constexpr int kNightLoreForGirl = 2502;
constexpr int kRangerOffer = 39;
constexpr int kTheatreOffer = 40;

// The weeks of practice that are marked with an event.
constexpr int kFirstPromotion = 10;
constexpr int kSecondPromotion = 20;
constexpr int kMastery = 30;

const std::map<int, int> kActivityBackgrounds = {
    {Activity::Letters, 12}, {Activity::Spellcraft, 12}, {Activity::Etiquette, 12}, {Activity::Dance, 11},
    {Activity::Music, 11},   {Activity::Swordplay, 10},  {Activity::Ranger, 10},    {Activity::Hunting, 10},
    {Activity::Healing, 20}, {Activity::NightLore, 22},  {Activity::Bakery, 5},     {Activity::Farm, 7},
    {Activity::Theatre, 16}, {Activity::TileGame, 4}};

bool isLesson(int id) {
    // Covers the ids from Letters up to the one just below Bakery.
    return id >= Activity::Letters && id < Activity::Bakery;
}

/// The bakery's own id is not among them: it has no event for mastery, and rises only with its second row.
bool isLaterJob(int id) {
    return id > Activity::Bakery && id <= Activity::TileGame;
}

}  // namespace

bool isLocked(int activity, const Player& player) {
    switch (activity) {
        case Activity::NightLore:
            return !player.hasSeen(player.isGirl() ? kNightLoreForGirl : kNightLoreForBoy);
        case Activity::Ranger:
            return !player.hasSeen(kRangerOffer);
        case Activity::Theatre:
            return !player.hasSeen(kTheatreOffer);
        // An activity without a case here is open from the start.
        default:
            return false;
    }
}

std::string weekBackgroundOf(int activity) {
    if (activity == Activity::Rest || activity == Activity::Idle) return "bg_home.png";
    const auto place = kActivityBackgrounds.find(activity);
    // An activity without an entry gets the blank picture instead of failing; Letters gives
    // map/bg_12.jpg.
    return place == kActivityBackgrounds.end() ? "blank.png" : fmt::format("map/bg_{}.jpg", place->second);
}

std::string weekListPath(const std::string& list) {
    return fmt::format("data/{}.plist", list);
}

const char* closingListOf(int activity, int timesDone) {
    // The counts must match exactly: a lesson gets the promotion list at 10 and 20, but the
    // ordinary one at 11.
    if (isLesson(activity) && (timesDone == kFirstPromotion || timesDone == kSecondPromotion))
        return WeekList::Promotion;
    if ((isLesson(activity) || isLaterJob(activity)) && timesDone == kMastery) return WeekList::Mastery;
    return WeekList::End;
}

int nextLevel(int level, int rewardRow) {
    // Saturates, so the highest possible level cannot wrap round to a negative one.
    const int next = saturatingAdd(level, 1);
    // A lesson at level 3 moves to 4 and then stays there.
    if (rewardRow < Activity::Bakery) return std::min(next, kTopLessonLevel);
    // Tested before the later jobs: these rows give level 1 whatever the level was.
    if (rewardRow == Activity::Bakery || isSpecialWeek(rewardRow)) return 1;
    // A later job stops at 2; a row that fits none of these groups rises without a cap.
    return isLaterJob(rewardRow) ? std::min(next, kTopJobLevel) : next;
}
