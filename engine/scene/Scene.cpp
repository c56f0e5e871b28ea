/*
 * Takes the window's size once, when the scene is built.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setSize(windowSize());
}

}  // namespace engine
