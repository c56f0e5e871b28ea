#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An endless stream of small pictures from the node's position, described by a property list:
///
///     texture               a picture file in the list's folder
///     count                 how many are alive at once (at most 500)
///     life                  seconds
///     x, y                  where they are born, from the node's position
///     angle, speed          degrees anticlockwise from the right; points a second
///     gravityX, gravityY    points a second squared
///     size, endSize         width in points (endSize: the same, if absent)
///     spin                  degrees a second
///     sway                  points of slow drift from side to side
///     opacity               0 to 255 (255 if absent); each fades in at birth and out before its end
///     prewarm               true: it starts as if it had long been running
///
/// `life`, `x`, `y`, `angle`, `speed`, `size`, `spin` and `opacity` may each have a `...Spread`
/// (`lifeSpread`, `xSpread`): each particle differs from the value by up to that much either way.
class Particles : public Node {
public:
    explicit Particles(const std::string& propertyList);
    ~Particles() override;

    std::string pictureName() const override { return picture_.name; }

protected:
    void draw(Painter& painter) const override;

private:
    struct Recipe;

    void drawParticle(Painter& painter, int slot) const;

    std::unique_ptr<const Recipe> recipe_;
    Picture picture_;
    double age_ = 0;
};

}  // namespace engine
