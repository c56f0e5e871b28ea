#pragma once

#include "engine/base/Colour.h"

// Names for the fixed numbers and paths that several screens share.

/// The screen or pop-up in front. A back-key handler acts only while the id is its own.
enum class ScreenId {
    Title = 1,
    Hub = 2,
    Wardrobe = 3,
    Status = 4,
    Plan = 6,
    QuitQuestion = 11,
    Settings = 12,
    Album = 15,
    NewGameQuestion = 19,
    Missions = 21,
    PlanWeek = 61,
    PlanActivity = 62,
};

/// The pages of the shop.
namespace StoreTab {
inline constexpr int Coins = 1;
inline constexpr int Packs = 2;
inline constexpr int Items = 3;
}  // namespace StoreTab

/// The shelves of the wardrobe.
namespace WardrobeCategory {
inline constexpr int Clothes = 1;
inline constexpr int Hair = 2;
inline constexpr int Eyes = 3;
inline constexpr int HeadDress = 4;
inline constexpr int Wings = 5;
}  // namespace WardrobeCategory

/// Which table of dynamic events is consulted.
enum class EventKind { Week = 1, Outing = 2, Celebration = 3 };

/// Touch priorities; the lowest is asked first, and among equals the newest.
namespace Priority {
inline constexpr int Screen = -128;  ///< Menus, events, and a pop-up over a screen.
inline constexpr int OverPopUp = -129;
inline constexpr int List = -130;  ///< Scrolling lists, and the masks that must stop them.
/// Over any screen's buttons and lists: what an event shows in front, the album's hints and the free-coins
/// pop-up.
inline constexpr int OverList = -131;
inline constexpr int Topmost = -132;
inline constexpr int Notice = -133;  ///< What the game says of its saves, over every screen.
}  // namespace Priority

namespace Colours {
inline constexpr engine::Colour Orange{255, 125, 54};  ///< Headings of pop-ups.
inline constexpr engine::Colour Cream{255, 247, 188};  ///< Text on panels.
inline constexpr engine::Colour Amber{239, 180, 28};   ///< Speech.
inline constexpr engine::Colour Brown{125, 57, 54};    ///< Tips.
inline constexpr engine::Colour Veil{0, 0, 0, 128};    ///< What dims the screen under a pop-up.
}  // namespace Colours

/// The two sprite sheets that stay loaded from the title on; `loadSharedSheets` loads them.
namespace Sheets {
inline constexpr char Common[] = "textures/PcommentUsual_default.plist";
inline constexpr char CommonText[] = "ios_en/textures/PcommentText_default.plist";
}  // namespace Sheets

namespace Notification {
inline constexpr char ServerTime[] = "requestNetTimeBack";  ///< `serverDayStart` has been stored.
inline constexpr char VideoOver[] = "showTVOver";           ///< A rewarded video has ended.
inline constexpr char PackGranted[] = "refreshIap";         ///< A pack was bought or restored.
inline constexpr char CoinsGranted[] = "fullTips";          ///< A coin pack was bought.
}  // namespace Notification

inline constexpr int kSecondsPerDay = 86400;
