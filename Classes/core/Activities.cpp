/*
 * Classifies the activities of a week and finds the reward row that practice has reached.
 */
#include "core/Activities.h"

#include <algorithm>

namespace {

constexpr int kWeeksPerLessonLevel = 10;
constexpr int kWeeksPerJobLevel = 30;

}  // namespace

bool isSpecialWeek(int activity) {
    return activity == Activity::Hunting || activity == Activity::TileGame || activity == Activity::Outing;
}

// Letters (1) after 25 weeks gives row 1 + 25 / 10 = 3. The cap of 31 limits lessons to three rows
// up and jobs to one, short of the next activity's first row.
int rewardRowOfActivity(int activity, int timesDone) {
    if (activity >= Activity::Rest) return Activity::Rest;
    const int weeksPerLevel = activity >= Activity::Bakery ? kWeeksPerJobLevel : kWeeksPerLessonLevel;
    return activity + std::clamp(timesDone, 0, kMostTimesDone) / weeksPerLevel;
}
