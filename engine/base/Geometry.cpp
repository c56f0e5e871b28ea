/*
 * Works out lengths, overlaps and affine maps for the geometry types. Cases without a proper
 * answer give a value callers can test: rectangles that miss each other give an empty one, and a
 * map that cannot be undone gives a point at infinity.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

float distance(Point a, Point b) {
    return (a - b).length();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Spans 0 to 10 and 20 to 30 would give a width of -10, which is raised to 0.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point across = xAxis * rect.width;
    const Point up = yAxis * rect.height;
    const Point corner = apply(Point(rect.x, rect.y));
    // Only the negative parts of the mapped sides move the corner. A 4 by 2 rectangle at the
    // origin, turned a quarter anticlockwise, has sides (0, 4) and (-2, 0), so its box starts at x
    // = -2 and is 2 by 4.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions and skip this map's origin; the inner origin is a position and takes it
    // in.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

Point Transform::unapply(Point p) const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Happens when a scale is 0, for example; no finite rectangle contains the returned point.
    if (determinant == 0) return {kFar, kFar};
    const Point d = p - origin;
    return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant};
}

}  // namespace engine
