#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"

/// Opens a pop-up over `screen` that says how to unlock something: the text under `key` in the child's form
/// of a list of hints.
void showUnlockHint(Node& screen, const std::string& list, int key, std::function<void()> onClose = {});
