/*
 * Draws a stream of particles without storing any: each is worked out afresh from its slot, the
 * node's age and a recipe read once from the property list. The frame callback only adds to
 * `age_`. Random values are seeded by slot and cycle, so a particle gets the same ones in each
 * frame of its life.
 */
#include "engine/nodes/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Also the step between the seeds of successive cycles: slots stay below it, so no two births
// share a seed.
constexpr int kMostParticles = 500;
// Keeps the division by the cycle valid when the recipe gives no life.
constexpr float kShortestCycle = 0.05f;
/// The shares of its life over which a particle fades in and out.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.25f;
constexpr float kSwayRadiansPerSecond = 1.3f;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// A number of the recipe that differs from particle to particle.
struct Varied {
    Varied(const Value& list, const std::string& key, float fallback = 0)
        : middle(list[key].isNull() ? fallback : list[key].toFloat()),
          spread(std::abs(list[key + "Spread"].toFloat())) {}

    // With middle 10 and spread 2, a fraction of 0.25 gives 9.
    float draw(Random& random) const { return middle + spread * (2 * random.fraction() - 1); }

    float middle;
    float spread;
};

Point heading(float degrees) {
    return {std::cos(degrees / 360 * kFullTurn), std::sin(degrees / 360 * kFullTurn)};
}

}  // namespace

// Members are initialised in the order declared, so `size` must stand before `growth`, and `life`
// before `cycle`.
struct Particles::Recipe {
    explicit Recipe(const Value& propertyList) : list(propertyList) {}

    const Value& list;
    int count = std::clamp(list["count"].toInt(), 0, kMostParticles);
    Varied life{list, "life"};
    Varied x{list, "x"};
    Varied y{list, "y"};
    Varied angle{list, "angle"};
    Varied speed{list, "speed"};
    Varied size{list, "size"};
    Varied spin{list, "spin"};
    Varied opacity{list, "opacity", kOpaque};
    Point gravity{list["gravityX"].toFloat(), list["gravityY"].toFloat()};
    float growth = Varied(list, "endSize", size.middle).middle - size.middle;
    float sway = list["sway"].toFloat();
    /// Each of the `count` slots gives birth once in this many seconds.
    double cycle = std::max<double>(static_cast<double>(life.middle) + life.spread, kShortestCycle);
};

Particles::Particles(const std::string& propertyList)
    : recipe_(std::make_unique<Recipe>(director().files().propertyList(propertyList))) {
    const Value& list = recipe_->list;
    if (!list.isNull()) picture_ = Picture::fromFile(fileBeside(propertyList, list["texture"].text()));
    // At an age of one full cycle, each slot has already given birth.
    if (list["prewarm"].toBool()) age_ = recipe_->cycle;
    everyFrame([this](float seconds) { age_ += seconds; });
}

Particles::~Particles() = default;

void Particles::draw(Painter& painter) const {
    if (!picture_.image) return;
    const Transform emitter = painter.toWorld();
    const Colour tint = painter.tint();
    for (int slot = 0; slot < recipe_->count; ++slot) {
        // `drawParticle` multiplies its own placement and tint into the pen, so the pen is put
        // back before each slot.
        painter.setPen(emitter, tint);
        drawParticle(painter, slot);
    }
}

// A particle follows from its slot and the time alone, so a frame that is not drawn costs nothing.
void Particles::drawParticle(Painter& painter, int slot) const {
    const Recipe& recipe = *recipe_;
    // Births are spread evenly over the cycle: with 4 slots and a cycle of 2 seconds, slot 1 is
    // first born at 0.5 seconds. Until then the value is negative.
    const double cycles = age_ / recipe.cycle - static_cast<double>(slot) / recipe.count;
    if (cycles < 0) return;
    Random random(static_cast<std::uint64_t>(cycles) * kMostParticles + slot);
    const auto age = static_cast<float>((cycles - std::floor(cycles)) * recipe.cycle);
    const float lived = age / recipe.life.draw(random);
    // Written as a negation so that NaN, from a life of zero at age zero, is rejected too. A life
    // shorter than the cycle leaves the slot empty until its next birth.
    if (!(lived >= 0 && lived < 1)) return;

    // The order of the draws from here on decides which random value each property gets; the
    // braces fix x before y.
    Point place{recipe.x.draw(random), recipe.y.draw(random)};
    const Point direction = heading(recipe.angle.draw(random));
    place += direction * (recipe.speed.draw(random) * age) + recipe.gravity * (age * age / 2);
    place.x += recipe.sway * std::sin(age * kSwayRadiansPerSecond + random.fraction() * kFullTurn);
    const float width = std::max(0.0f, recipe.size.draw(random) + recipe.growth * lived);
    // The vector's length is the scale: a width of 16 from a picture 64 wide gives 0.25.
    const Point across = heading(-recipe.spin.draw(random) * age) * (width / picture_.area.width);
    // Opacity is at half when 0.05 of the life has passed, and at 0.4 of its value when 0.9 has.
    const float opacity = std::clamp<float>(recipe.opacity.draw(random), 0, kOpaque) *
                          std::min({1.0f, lived / kFadeIn, (1 - lived) / kFadeOut});

    painter.setPen(painter.toWorld() * Transform{across, {-across.y, across.x}, place},
                   painter.tint() * Colour{.a = static_cast<std::uint8_t>(opacity)});
    const Size size = picture_.area.size();
    painter.drawImage(picture_.image, picture_.area, {-size.centre(), size});
}

}  // namespace engine
