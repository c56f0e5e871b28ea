/*
 * Both functions return the director's one generator, so reseeding also affects later plain draws.
 */
#include "core/Chance.h"

#include "core/Prelude.h"
#include "engine/platform/Clock.h"

Random& gameRandom() {
    return director().random();
}

Random& reseededRandom() {
    gameRandom().seed(director().clock().now());
    return gameRandom();
}
