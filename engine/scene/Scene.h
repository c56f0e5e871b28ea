#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on screen, as large as the window.
class Scene : public Node {
public:
    Scene();
};

/// A new scene that holds one new layer of type T.
template <class T, class... Args>
Ref<Scene> makeScene(Args&&... args) {
    auto scene = make<Scene>();
    scene->add(make<T>(std::forward<Args>(args)...));
    return scene;
}

}  // namespace engine
