/*
 * Searches the tables of Town.h and works out how many castle audiences a child's fame opens.
 */
#include "story/Town.h"

#include <algorithm>

const Place* findPlace(int id) {
    const auto place = std::ranges::find(kPlaces, id, &Place::id);
    return place == kPlaces.end() ? nullptr : &*place;
}

int audiencesOpenTo(int fame) {
    constexpr int kFamePerAudience = 100;
    // Fame 250 gives 2 + 1 = 3 audiences. From 300 on it stays at 4, and a negative fame still
    // gives 1.
    return std::clamp(fame / kFamePerAudience + 1, 1, kAudiences);
}

const FollowUp* findFollowUp(int event, const Player& player) {
    const auto followUp = std::ranges::find_if(kFollowUps, [&](const FollowUp& row) {
        return row.event == event && row.childSex == player.childSex &&
               (!row.needsPack || player.aizeer == 1);
    });
    return followUp == kFollowUps.end() ? nullptr : &*followUp;
}
