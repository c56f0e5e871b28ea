#pragma once

#include <memory>
#include <string>

#include "engine/platform/Audio.h"
#include "engine/platform/Screen.h"

// The real screen and sound, for a tool that runs frames without a `WindowHost`.
namespace engine {

/// A window that does not wait for the display's refresh. Null, with one error logged, if there is no
/// display.
std::unique_ptr<Screen> openWindow(const std::string& title, Size size);
/// Keeps the open window responsive, and drops what the user did in it.
void discardWindowEvents();

std::unique_ptr<Audio> openSound(const std::string& resourceFolder);

}  // namespace engine
