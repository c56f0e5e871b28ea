/*
 * Compares what a DrawList shows with the plain drawing of the same quads, and measures how much
 * it blends. The list may leave out what is hidden or clear, but the picture must stay the same
 * within rounding. Both sides draw on software screens, so their pixels can be read back.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/headless/SoftwareScreen.h"

namespace engine {
namespace {

constexpr Rect kFrame{0, 0, 200, 300};

/// Counts the pixels that it is asked to blend.
struct MeteredScreen : SoftwareScreen {
    MeteredScreen() : SoftwareScreen(kFrame.size()) {}

    void draw(const Texture* texture, const Quad& quad) override {
        // Corners 0 and 2 are opposite, so the product is the area of an upright quad; for a
        // mirrored one it may be negative, hence abs. Clip and frame are not considered.
        const Point extent = quad.corners[2] - quad.corners[0];
        blended += std::abs(extent.x * extent.y);
        SoftwareScreen::draw(texture, quad);
    }

    float blended = 0;
};

/// An opaque middle in a translucent ring, with clear corners.
Bitmap makeMedal() {
    Bitmap medal(64, 64, {});
    for (int y = 0; y < medal.height; ++y) {
        for (int x = 0; x < medal.width; ++x) {
            // Red and green grow with x and y, at most to 4 * 63 = 252, so a piece cut from the
            // wrong place of the texture would show.
            const float radius = distance({x, y}, {32, 32});
            const int opacity = radius < 17 ? kOpaque : radius < 23 ? 128 : 0;
            medal.at(x, y) = {std::uint8_t(4 * x), std::uint8_t(4 * y), 200, std::uint8_t(opacity)};
        }
    }
    return medal;
}

Quad quadOver(const Rect& box, Colour colour = Colour::white) {
    return {{{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}},
            {0, 0, 1, 1},
            colour};
}

/// Scaled, mirrored or skewed, partly outside the frame, and now and then translucent.
Quad anyQuad(Random& dice) {
    const auto length = [&](int least, int most) { return dice.between(least, most) + 0.3f; };
    // The added 0.3 keeps the corners off whole pixels, and a negative width or height mirrors the
    // quad.
    Quad quad = quadOver({length(-20, 200), length(-20, 300), length(-250, 250), length(-250, 250)});
    quad.colour = {255, std::uint8_t(dice.below(256)), 255, std::uint8_t(dice.below(3) ? kOpaque : 200)};
    if (dice.below(8) == 0) quad.corners[1].x += 40;
    return quad;
}

int largestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    // Both bitmaps must have the same size, as one index serves both. Opacity is not compared.
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Colour a = one.pixels[i];
        const Colour b = other.pixels[i];
        largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return largest;
}

TEST(DrawList, ShowsWhatDrawingEveryQuadWholeWouldShow) {
    constexpr int kRounding = 3;
    MeteredScreen whole;
    MeteredScreen culled;
    const Material medal(whole, makeMedal());
    // The seed is fixed, so a frame that fails does so again on the next run.
    Random dice(1);
    DrawList list;
    for (int frame = 0; frame < 40; ++frame) {
        whole.beginFrame();
        for (int count = 0; count < 12; ++count) {
            const Quad quad = anyQuad(dice);
            const Material* material = dice.below(4) ? &medal : nullptr;
            const Rect clip = dice.below(4) ? kFrame : Rect(33, 47, 101, 152);
            whole.setClip(clip);
            whole.draw(material ? material->texture.get() : nullptr, quad);
            list.add(material, quad, clip);
        }
        // The list is not cleared between frames, and culled gets no beginFrame here, so show must
        // leave the list empty and start the frame itself.
        list.show(culled);
        ASSERT_LE(largestDifference(whole.frame(), culled.frame()), kRounding) << "frame " << frame;
    }
}

TEST(DrawList, BlendsNeitherHiddenNorClearParts) {
    MeteredScreen screen;
    const Material wall(screen, Bitmap(8, 8, Colour::white));
    const Material glass(screen, Bitmap(8, 8, {0, 0, 0, 0}));
    DrawList list;
    for (const Material* material : {&wall, &wall, &glass}) list.add(material, quadOver(kFrame), kFrame);
    list.show(screen);
    // Of the two opaque walls only one may be blended, and none of the clear glass: 200 * 300 =
    // 60000 pixels, which a float holds exactly.
    EXPECT_EQ(screen.blended, kFrame.width * kFrame.height);
}

}  // namespace
}  // namespace engine
