#pragma once

#include <string>

#include "core/Prelude.h"

/// Adds a picture that starts transparent and runs `entrance`, which is to fade it in.
inline Sprite* appear(Node& parent, const std::string& file, Point position, Action entrance, int z = 0) {
    Sprite* picture = parent.add(Sprite::fromFile(file), position, z);
    picture->setOpacity(0);
    picture->run(std::move(entrance));
    return picture;
}
