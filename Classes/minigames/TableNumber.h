#pragma once

#include <optional>
#include <string_view>

/// A figure of a game's table: a whole number of at most a million either way, which keeps the games'
/// arithmetic far from overflow. Nothing for any other text.
std::optional<int> tableNumber(std::string_view text);
