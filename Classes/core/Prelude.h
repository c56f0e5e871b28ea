#pragma once

// Game code uses the engine's names without their prefix.

#include <fmt/core.h>

#include "engine/Engine.h"

using namespace engine;
using namespace engine::anchors;
