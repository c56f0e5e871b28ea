#pragma once

#include <string>

#include "core/Prelude.h"

inline constexpr char kGeneralBackground[] = "bg_general.png";

/// Adds a picture at the centre of the window.
Sprite* addBackground(Node& screen, const std::string& picture, int z = 0);

/// Adds the strip along the bottom edge on which the tips stand.
Sprite* addWaveStrip(Node& screen, int z = 0);

/// Adds the tip ticker, in front of the screen's own parts.
void addTips(Node& screen);

/// All three: a background at z 0, the strip and the tips.
void addBackdrop(Node& screen, const std::string& picture = kGeneralBackground, int stripZ = 0);
