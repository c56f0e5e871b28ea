/*
 * Draws textured or plain quads into a bitmap on the processor. Each quad becomes two triangles,
 * which are filled row by row within the clip. For each pixel centre the place in the texture is
 * found, its colour is sampled and tinted, and the result is blended over the frame. `beginFrame`
 * must come before drawing, as it makes the bitmap that is drawn on.
 */
#include "engine/headless/SoftwareScreen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct BitmapTexture : Texture {
    explicit BitmapTexture(Bitmap pixels) : bitmap(std::move(pixels)) {}

    Bitmap bitmap;
};

/// The colour at a point given in fractions of the bitmap, blended from the four nearest pixels.
Colour sample(const Bitmap& bitmap, Point at) {
    constexpr int kSteps = 256;
    auto fixedPoint = [](float fraction, int length) {
        // Pixel centres lie at halves, hence the 0.5. In a bitmap 4 wide, fraction 0.5 is pixel
        // 1.5, or 384 steps: left pixel 1, 128 steps across. The clamp repeats the edge pixels
        // outside the bitmap.
        const float pixel = std::fmin(std::fmax(fraction * length - 0.5f, 0.0f), length - 1.0f);
        return static_cast<int>(std::lround(pixel * kSteps));
    };
    const int x = fixedPoint(at.x, bitmap.width);
    const int y = fixedPoint(at.y, bitmap.height);
    const int left = x / kSteps;
    const int top = y / kSteps;
    const int across = x % kSteps;
    const int down = y % kSteps;
    // Exactly on a pixel's centre the blend would give that pixel unchanged, so it is skipped.
    if (across == 0 && down == 0) return bitmap.at(left, top);

    // On the last column `across` is 0, but the neighbour is still read, so it must stay inside
    // the bitmap.
    const int right = std::min(left + 1, bitmap.width - 1);
    const int bottom = std::min(top + 1, bitmap.height - 1);
    auto blend = [&](std::uint8_t Colour::*channel) {
        auto row = [&](int line) {
            return bitmap.at(left, line).*channel * (kSteps - across) +
                   bitmap.at(right, line).*channel * across;
        };
        return static_cast<std::uint8_t>(
            (row(top) * (kSteps - down) + row(bottom) * down + kSteps * kSteps / 2) / (kSteps * kSteps));
    };
    return {blend(&Colour::r), blend(&Colour::g), blend(&Colour::b), blend(&Colour::a)};
}

void blendOver(Colour& below, Colour above) {
    auto mix = [&](int back, int front) {
        // The front colour is not yet multiplied by its alpha; adding half the divisor rounds to
        // the nearest value.
        return static_cast<std::uint8_t>((front * above.a + back * (kOpaque - above.a) + kOpaque / 2) /
                                         kOpaque);
    };
    if (above.a > 0) below = {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b)};
}

/// The first pixel whose centre is not before `edge`, kept within the given range.
int firstPixel(float edge, float least, float most) {
    // An edge at 2.5 gives pixel 2, whose centre it touches, and one at 2.6 gives pixel 3. Used as
    // an exclusive end too, this gives a centre on a shared edge to one side only.
    return static_cast<int>(std::ceil(std::clamp(edge, least, most) - 0.5f));
}

float crossing(Point upper, Point lower, float y) {
    // The two points must differ in height, or this divides by zero.
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

Transform spannedBy(const std::array<Point, 3>& triangle) {
    // Maps (0, 0), (1, 0) and (0, 1) to the three corners in order, so two such transforms carry a
    // point from one triangle to the other.
    return {triangle[1] - triangle[0], triangle[2] - triangle[0], triangle[0]};
}

}  // namespace

std::unique_ptr<Texture> SoftwareScreen::upload(Bitmap bitmap) {
    return std::make_unique<BitmapTexture>(std::move(bitmap));
}

void SoftwareScreen::beginFrame() {
    frame_ = Bitmap(static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height), Colour::black);
}

void SoftwareScreen::draw(const Texture* texture, const Quad& quad) {
    // The cast is unchecked, so a texture must come from this class's `upload`. Null means plain
    // colour.
    const Bitmap* bitmap = texture ? &static_cast<const BitmapTexture*>(texture)->bitmap : nullptr;
    const auto& corners = quad.corners;
    const auto source = quad.sourceCorners();
    drawTriangle(bitmap, {corners[0], corners[1], corners[2]}, {source[0], source[1], source[2]},
                 quad.colour);
    drawTriangle(bitmap, {corners[0], corners[2], corners[3]}, {source[0], source[2], source[3]},
                 quad.colour);
}

// Two triangles that share an edge work out the same crossings for it, so no pixel is missed or drawn twice.
void SoftwareScreen::drawTriangle(const Bitmap* texture, const Triangle& corners, const Triangle& source,
                                  Colour colour) {
    const Transform toFrame = spannedBy(corners);
    const Transform toSource = spannedBy(source);
    // Without their origins the transforms turn one pixel to the right into a step in the texture,
    // which is the same all over the triangle.
    const Point stepRight =
        toSource.apply(Transform{toFrame.xAxis, toFrame.yAxis, {}}.unapply({1, 0})) - toSource.origin;

    // A copy is sorted because `corners` must keep the order that matches `source`.
    Triangle sorted = corners;
    std::ranges::sort(sorted, {}, &Point::y);
    const auto [upper, middle, lower] = sorted;
    const int endRow = firstPixel(lower.y, clip_.y, clip_.top());
    for (int row = firstPixel(upper.y, clip_.y, clip_.top()); row < endRow; ++row) {
        const float y = row + 0.5f;
        // Past this test y lies from `upper` up to but not including `lower`, so neither side
        // crossed below is level.
        if (y < upper.y || y >= lower.y) continue;
        const float one = crossing(upper, lower, y);
        const float other = y < middle.y ? crossing(upper, middle, y) : crossing(middle, lower, y);
        // The long side may lie left or right of the other two, so the crossings are put in order
        // here.
        const int first = firstPixel(std::min(one, other), clip_.x, clip_.right());
        const int end = firstPixel(std::max(one, other), clip_.x, clip_.right());
        const Point start = toSource.apply(toFrame.unapply({first + 0.5f, y}));
        for (int column = first; column < end; ++column) {
            blendOver(frame_.at(column, row),
                      texture ? sample(*texture, start + stepRight * (column - first)) * colour : colour);
        }
    }
}

}  // namespace engine
