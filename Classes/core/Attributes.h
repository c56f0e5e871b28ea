#pragma once

#include <array>
#include <string>
#include <string_view>

/// The child's attributes: keys of `Player::DataDict` and columns of the tables.
namespace Attribute {
inline constexpr char Energy[] = "energy";
inline constexpr char Tired[] = "tired";
inline constexpr char Magic[] = "magic";
inline constexpr char Force[] = "force";
inline constexpr char Iq[] = "iq";
inline constexpr char Glamour[] = "glamour";
inline constexpr char Thoughtfulness[] = "thoughtfulness";
inline constexpr char Raise[] = "raise";
inline constexpr char Popular[] = "popular";
inline constexpr char Dark[] = "dark";
}  // namespace Attribute

/// The column of a reward row that holds a price (negative) or a pay (positive).
inline constexpr char kCoins[] = "coins";

/// The attributes in the order of their icons.
inline constexpr std::array<const char*, 10> kAttributes = {
    Attribute::Energy,  Attribute::Tired,          Attribute::Magic, Attribute::Force,   Attribute::Iq,
    Attribute::Glamour, Attribute::Thoughtfulness, Attribute::Raise, Attribute::Popular, Attribute::Dark};

/// The characters whose affection is counted: keys of `Player::opinionDict`, for the character ids 1 to 9.
inline constexpr std::array<const char*, 9> kAffections = {"boy1", "gril2", "man3", "man4", "man5",
                                                           "man6", "man7",  "man8", "man9"};

/// The keys of `Player::FeathersDict`.
namespace Feather {
inline constexpr char Gold[] = "gold";
inline constexpr char White[] = "white";
inline constexpr char Black[] = "black";
inline constexpr char Blue[] = "blue";
inline constexpr char Red[] = "red";
}  // namespace Feather

inline constexpr std::array<const char*, 5> kFeathers = {Feather::Gold, Feather::White, Feather::Black,
                                                         Feather::Blue, Feather::Red};

/// The keys of `Player::nowDressingDict`.
namespace OutfitSlot {
inline constexpr char HeadDress[] = "headDressing";
inline constexpr char Clothes[] = "nowDressing";
inline constexpr char HairTop[] = "hairtop";
inline constexpr char HairBack[] = "hairback";
inline constexpr char Wing[] = "wing";
}  // namespace OutfitSlot

bool isAttribute(std::string_view key);
bool isAffection(std::string_view key);
bool isFeather(std::string_view key);

/// 1 to 10 for the attributes, 11 for coins.
int attributeIconNumber(std::string_view key);

/// The picture for a rise or a fall of an attribute or of the coins.
std::string attributeIcon(std::string_view key, int change);

/// A rise is good for the child, except a rise of tiredness.
bool isGoodChange(std::string_view key, int change);
