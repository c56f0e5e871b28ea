#pragma once

#include "engine/base/Random.h"

/// The game's generator as it stands.
engine::Random& gameRandom();

/// The game's generator, seeded anew with the current second: draws made this way repeat within a second.
engine::Random& reseededRandom();
