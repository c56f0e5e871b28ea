#pragma once

#include <array>
#include <string>
#include <string_view>

class Player;

// A prize of the yearly games is named by a key: "coins", a feather colour, or the key of a clothing piece.

inline constexpr char kCoinsPrize[] = "coins";
inline constexpr std::array<const char*, 4> kFeatherPrizes = {"black", "blue", "white", "red"};

bool isFeatherPrize(std::string_view key);
std::string prizePicture(const std::string& key);

/// Adds to the player's coins, feathers or pieces. It does not save.
void grantPrize(Player& player, const std::string& key, int amount);
