#pragma once

// The measures that the lists of the shop and of the login window share.

inline constexpr int kListWidth = 624;
inline constexpr int kRowLeft = 38;
inline constexpr int kRowPitch = 134;
