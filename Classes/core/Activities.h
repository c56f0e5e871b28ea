#pragma once

/// What a week of the plan can hold.
namespace Activity {
inline constexpr int Idle = 0;  ///< A planned week that the coins could not pay for.
inline constexpr int Letters = 1;
inline constexpr int Spellcraft = 5;
inline constexpr int Dance = 9;
inline constexpr int Music = 13;
inline constexpr int Etiquette = 17;
inline constexpr int Swordplay = 21;
inline constexpr int Healing = 25;
inline constexpr int NightLore = 29;
inline constexpr int Bakery = 33;
inline constexpr int Farm = 35;
inline constexpr int Ranger = 37;
inline constexpr int Theatre = 39;
inline constexpr int Hunting = 41;
inline constexpr int TileGame = 43;
inline constexpr int Rest = 45;
inline constexpr int Outing = 902;
}  // namespace Activity

/// Practice beyond this many weeks of an activity makes no difference.
inline constexpr int kMostTimesDone = 31;

/// Whether the week is played by a scene of its own: the hunt, the tile game or the outing.
bool isSpecialWeek(int activity);

/// The reward row of an activity. A lesson moves up a row every ten weeks of practice, a job after thirty.
int rewardRowOfActivity(int activity, int timesDone);
