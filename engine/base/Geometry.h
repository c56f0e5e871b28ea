#pragma once

namespace engine {

/// A position or a displacement in points; y points up. Any kind of number makes one.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    template <class X, class Y>
    constexpr Point(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    float length() const;
};

float distance(Point a, Point b);

/// A width and a height in points.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W wide, H high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its corner of least x and y and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size size)
        : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W wide, H high) : Rect(Point(left, bottom), Size(wide, high)) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    /// The part that both cover; empty when there is none.
    Rect intersection(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
};

/// An affine map: a point goes to `origin + xAxis * x + yAxis * y`.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point apply(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    /// The point that is mapped to `p`; infinitely far away if the map flattens the plane.
    Point unapply(Point p) const;
};

}  // namespace engine
