#pragma once

#include <string>

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture stretched to any size without stretching its corners, which are a third of it each way.
/// Anchored at its centre.
class NineSlice : public Node {
public:
    NineSlice(Picture picture, Size size);

    static Ref<NineSlice> named(const std::string& name, Size size);

    std::string pictureName() const override { return picture_.name; }

protected:
    void draw(Painter& painter) const override;

private:
    Picture picture_;
};

}  // namespace engine
