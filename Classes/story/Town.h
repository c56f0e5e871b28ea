#pragma once

#include <array>

#include "core/Player.h"
#include "engine/base/Geometry.h"

// The places of an outing and what can happen there, as plain data.

/// A place, and each audience at the castle, has this many events in a row to draw from.
inline constexpr int kEventsPerPlace = 5;

struct Place {
    int id;
    /// The number in the name of its button's picture, and where that stands on the map.
    int button;
    engine::Point position;
    /// The interface text on its name plate; 0 for no plate.
    int nameText;
    /// The first of its ordinary events; 0 for the castle, which has audiences instead.
    int firstEvent;
    /// Null where the scripts set the scene.
    const char* background = nullptr;
};

inline constexpr int kCastle = 2;

inline constexpr std::array<Place, 8> kPlaces = {{
    {kCastle, 2, {590, 904}, 31, 0, "map/bg_2.jpg"},
    {3, 3, {286, 690}, 32, 3001},
    {4, 4, {518, 610}, 33, 4001},
    {5, 5, {162, 537}, 34, 5001},
    {6, 6, {580, 416}, 35, 6001},
    {7, 7, {164, 856}, 36, 7001},
    {19, 8, {556, 160}, 0, 1901},
    {23, 9, {916, 504}, 0, 1906, "map/bg_23.jpg"},
}};

/// Null if the town has no such place.
const Place* findPlace(int id);

/// The event at the castle's gate, which the choice of an audience follows.
inline constexpr int kCastleGateEvent = 2000;
inline constexpr int kAudiences = 4;

/// How many of the audiences are open to a child of this fame: at least the first.
int audiencesOpenTo(int fame);

/// Audiences count from 1.
constexpr int firstEventOfAudience(int audience) {
    return kCastleGateEvent + 1 + (audience - 1) * kEventsPerPlace;
}

/// Two options that are offered when an event has ended; each opens one more event.
struct FollowUp {
    int event;
    int childSex;
    const char* background;
    int optionA;
    int optionB;
    /// Only for a player who owns the story pack "aizeer".
    bool needsPack = false;
};

inline constexpr std::array<FollowUp, 16> kFollowUps = {{
    {636, kFemale, "CG/cg_635.jpg", 2301, 2302},
    {636, kMale, "CG/cg_6361.jpg", 1301, 1302},
    {646, kFemale, "CG/cg_646.jpg", 2401, 2402},
    {646, kMale, "map/bg_5.jpg", 1401, 1402},
    {676, kMale, "CG/cg_6761.jpg", 1701, 1702},
    {677, kFemale, "map/bg_8.jpg", 2701, 2702},
    {1206, kMale, "map/bg_5.jpg", 1207, 1208},
    {1506, kMale, "map/bg_6.jpg", 1507, 1508},
    {1515, kMale, "map/bg_6.jpg", 1516, 1517},
    {1606, kMale, "map/bg_6.jpg", 1607, 1608, true},
    {1615, kMale, "CG/cg_2618.jpg", 1616, 1617, true},
    {2106, kFemale, "map/bg_5.jpg", 2107, 2108},
    {2506, kFemale, "map/bg_3.jpg", 2507, 2508},
    {2515, kFemale, "CG/cg_2515.jpg", 2516, 2517},
    {2605, kFemale, "map/bg_6.jpg", 2606, 2607, true},
    {2616, kFemale, "CG/cg_648.jpg", 2617, 2618, true},
}};

/// What follows an event for this player; null if nothing does.
const FollowUp* findFollowUp(int event, const Player& player);
