#include "engine/graphics/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/Fonts.h"

namespace engine {

namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
constexpr int kDiscRadius = 32;
/// In pixels: 20 MiB, which holds the pictures of two or three screens.
constexpr double kImageBudget = 5 << 20;

Point rounded(Point point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

Rect fractionOf(const Image& image, const Rect& area) {
    const auto [width, height] = image.size;
    return {area.x / width, area.y / height, area.width / width, area.height / height};
}

Bitmap makeDisc() {
    Bitmap disc(2 * kDiscRadius, 2 * kDiscRadius, Colour::white);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            const float inside = kDiscRadius - distance({x + 0.5f, y + 0.5f}, {kDiscRadius, kDiscRadius});
            disc.at(x, y).a =
                static_cast<std::uint8_t>(kOpaque * std::clamp(inside * 0.7f + 0.7f, 0.0f, 1.0f));
        }
    }
    return disc;
}

/// The four cuts that divide a length into an end, a middle and an end.
std::array<float, 4> cuts(float start, float length, float end) {
    return {start, start + end, start + length - end, start + length};
}

}  // namespace

Painter::Painter(Screen& screen, Fonts& fonts)
    : screen_(screen), fonts_(fonts), images_(screen, kImageBudget) {}

void Painter::beginFrame(Size designSize, const Rect& viewport) {
    std::erase_if(lines_, [](const auto& entry) { return !entry.second.owner; });
    worldToPixels_ = {{viewport.width / designSize.width, 0},
                      {0, -viewport.height / designSize.height},
                      {viewport.x, viewport.top()}};
    setClip({{}, designSize});
}

void Painter::endFrame() {
    images_.finishFrame();
    list_.show(screen_);
}

void Painter::setClip(const Rect& clip) {
    clip_ = clip;
    const Rect exact = worldToPixels_.apply(clip.empty() ? Rect() : clip);
    const Point corner = rounded({exact.x, exact.y});
    const Point extent = rounded({exact.right(), exact.top()}) - corner;
    pixelClip_ = {corner, {extent.x, extent.y}};
}

void Painter::setPen(const Transform& toWorld, Colour tint) {
    toWorld_ = toWorld;
    toPixels_ = worldToPixels_ * toWorld;
    tint_ = tint;
}

Quad Painter::quadFor(const Rect& target, const Rect& source) const {
    return {
        {toPixels_.apply(Point(target.x, target.top())), toPixels_.apply(Point(target.right(), target.top())),
         toPixels_.apply(Point(target.right(), target.y)), toPixels_.apply(Point(target.x, target.y))},
        source,
        tint_};
}

// What is drawn pixel for pixel stays sharp only if it starts on a whole pixel.
void Painter::snapToPixels(Quad& quad) const {
    if (toWorld_.xAxis != Point(1, 0) || toWorld_.yAxis != Point(0, 1)) return;
    const Point shift = rounded(quad.corners[0]) - quad.corners[0];
    for (Point& corner : quad.corners) corner += shift;
}

bool Painter::isInView(const Quad& quad) const {
    constexpr float kFarthest = 1e6f;
    Point least = quad.corners[0];
    Point most = least;
    for (const Point corner : quad.corners) {
        if (!(std::abs(corner.x) < kFarthest && std::abs(corner.y) < kFarthest)) return false;
        least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
        most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
    }
    return pixelClip_.intersects({least, {most.x - least.x, most.y - least.y}});
}

void Painter::draw(const Material* material, const Quad& quad) {
    if (isInView(quad)) list_.add(material, quad, pixelClip_);
}

void Painter::fill(const Rect& target) {
    draw(nullptr, quadFor(target, kWholeTexture));
}

void Painter::fillRounded(const Rect& target, float radius) {
    if (!disc_.texture) disc_ = {screen_, makeDisc()};
    drawSlices(disc_, kWholeTexture, {0.5f, 0.5f}, target, {radius, radius});
}

void Painter::drawImage(Image* image, const Rect& area, const Rect& target) {
    if (!image || area.empty()) return;
    Quad quad = quadFor(target, fractionOf(*image, area));
    if (worldToPixels_.xAxis.x == 1) snapToPixels(quad);
    if (isInView(quad)) draw(&images_.use(*image), quad);
}

void Painter::drawNineSlice(const Picture& picture, const Rect& target) {
    if (!picture.image) return;
    const Rect source = fractionOf(*picture.image, picture.area);
    drawSlices(images_.use(*picture.image), source, {source.width / 3, source.height / 3}, target,
               {picture.area.width / 3, picture.area.height / 3});
}

void Painter::drawSlices(const Material& material, const Rect& source, Size sourceCorner, const Rect& target,
                         Size corner) {
    const auto u = cuts(source.x, source.width, sourceCorner.width);
    const auto v = cuts(source.y, source.height, sourceCorner.height);
    const auto x = cuts(target.x, target.width, std::min(corner.width, target.width / 2));
    const auto y = cuts(target.top(), -target.height, -std::min(corner.height, target.height / 2));
    auto at = [&](int column, int row) { return toPixels_.apply(Point(x[column], y[row])); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Quad quad{
                {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)},
                {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]},
                tint_};
            draw(&material, quad);
        }
    }
}

void Painter::drawWarped(const Picture& picture, const Rect& target, int cells,
                         const std::function<Point(Point)>& warp) {
    if (!picture.image) return;
    const Material& material = images_.use(*picture.image);
    const Rect source = fractionOf(*picture.image, picture.area);
    const Size cell(source.width / cells, source.height / cells);
    auto at = [&](int column, int row) {
        const Point flat(target.x + target.width * column / cells,
                         target.top() - target.height * row / cells);
        return worldToPixels_.apply(warp(toWorld_.apply(flat)));
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Quad quad{
                {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)},
                {{source.x + cell.width * column, source.y + cell.height * row}, cell},
                tint_};
            draw(&material, quad);
        }
    }
}

void Painter::drawText(TextLine& line, Point position, float along) {
    const Rect roughly(position.x - line.width * along, position.y - line.fontSize, line.width,
                       2 * line.fontSize);
    if (!isInView(quadFor(roughly, kWholeTexture))) return;
    const Cached& cached = materialOf(line);

    const Point pixel(1 / worldToPixels_.xAxis.x, -1 / worldToPixels_.yAxis.y);
    const auto [width, height] = cached.size;
    const float left = Fonts::kMargin + (width - 2 * Fonts::kMargin) * along;
    const float below = height - Fonts::baselineRow(line.fontSize * cached.pixelsPerPoint);
    Quad quad = quadFor(
        {position.x - left * pixel.x, position.y - below * pixel.y, width * pixel.x, height * pixel.y},
        kWholeTexture);
    snapToPixels(quad);
    draw(&cached.material, quad);
}

// Text is rendered at the window's own scale, and again when that changes.
const Painter::Cached& Painter::materialOf(TextLine& line) {
    Cached& cached = lines_[&line];
    const float pixelsPerPoint = worldToPixels_.xAxis.x;
    if (cached.pixelsPerPoint != pixelsPerPoint) {
        Bitmap bitmap = fonts_.render(line.text, line.fontSize * pixelsPerPoint, line.bold);
        const Size size(bitmap.width, bitmap.height);
        cached = {&line, size.width > 0 ? Material(screen_, std::move(bitmap)) : Material(), size,
                  pixelsPerPoint};
    }
    return cached;
}

}  // namespace engine
