#include "month/WeekRules.h"

#include <algorithm>
#include <map>

#include "core/Activities.h"
#include "core/Numbers.h"
#include "core/Prelude.h"

namespace {

constexpr int kTopLessonLevel = 4;
constexpr int kTopJobLevel = 2;

const std::map<int, int> kActivityBackgrounds = {
    {Activity::Letters, 12}, {Activity::Spellcraft, 12}, {Activity::Etiquette, 12}, {Activity::Dance, 11},
    {Activity::Music, 11},   {Activity::Swordplay, 10},  {Activity::Ranger, 10},    {Activity::Hunting, 10},
    {Activity::Healing, 20}, {Activity::NightLore, 22},  {Activity::Bakery, 5},     {Activity::Farm, 7},
    {Activity::Theatre, 16}, {Activity::TileGame, 4}};

bool isLesson(int id) {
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
            return !player.hasSeen(player.isGirl() ? 2502 : 1501);
        case Activity::Ranger:
            return !player.hasSeen(39);
        case Activity::Theatre:
            return !player.hasSeen(40);
        default:
            return false;
    }
}

std::string weekBackgroundOf(int activity) {
    if (activity == Activity::Rest || activity == Activity::Idle) return "bg_home.png";
    const auto place = kActivityBackgrounds.find(activity);
    return place == kActivityBackgrounds.end() ? "blank.png" : fmt::format("map/bg_{}.jpg", place->second);
}

std::string weekListPath(const std::string& list) {
    return fmt::format("data/{}.plist", list);
}

const char* closingListOf(int activity, int timesDone) {
    if (isLesson(activity) && (timesDone == 10 || timesDone == 20)) return WeekList::Promotion;
    if ((isLesson(activity) || isLaterJob(activity)) && timesDone == 30) return WeekList::Mastery;
    return WeekList::End;
}

int nextLevel(int level, int rewardRow) {
    const int next = saturatingAdd(level, 1);
    if (rewardRow < Activity::Bakery) return std::min(next, kTopLessonLevel);
    if (rewardRow == Activity::Bakery || isSpecialWeek(rewardRow)) return 1;
    return isLaterJob(rewardRow) ? std::min(next, kTopJobLevel) : next;
}
