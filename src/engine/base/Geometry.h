#pragma once

#include <cmath>
#include <string_view>

namespace doraven {

/// A place or an offset in points: origin at the lower left, y up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Point at(float x, float y) const { return {width * x, height * y}; }
    constexpr Point centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point centre() const { return origin() + size().centre(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }

    /// The edges count as inside.
    constexpr bool contains(Point point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    Rect intersection(const Rect& other) const;
};

/// An affine map of the plane, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static constexpr Transform translation(Point offset) { return {.origin = offset}; }

    constexpr Point operator()(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    /// The map that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has no inverse; the result then takes every point outside every rectangle.
    Transform inverse() const;
};

constexpr Point lerp(Point from, Point to, float share)
{
    return from + (to - from) * share;
}

/// Reads a text such as "{12.5, 40}"; any other text gives the origin.
Point pointFromString(std::string_view text);

} // namespace doraven
