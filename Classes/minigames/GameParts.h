#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"

// The pieces of screen that the games share.

/// Slides a title card in from the right, holds it, slides it out to the left and calls back.
void showTitleCard(Node& screen, const std::string& frame, std::function<void()> onGone);

/// Springs open a picture that tells how to play. A tap takes it away and calls back.
void showRules(Node& screen, const std::string& picture, std::function<void()> onStart);

/// Springs open the panel that congratulates on a yearly game, and returns it to be filled. It stands in the
/// middle of the window, or of the part of it below `ceiling`.
Sprite* showResultPanel(Node& screen, float ceiling = windowSize().height);

/// The offset of entry `index` in a grid that is filled row by row from the top.
Point gridOffset(int index, int columns, Size pitch);

/// Swells by a tenth and settles to `scale`, again and again.
Action pulse(float secondsEachWay, float scale);
