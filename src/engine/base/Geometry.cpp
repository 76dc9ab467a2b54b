/*
 * Works out overlaps of rectangles, affine maps and their inverses, and points read from text.
 */
#include "engine/base/Geometry.h"

#include "engine/base/Numbers.h"

#include <algorithm>
#include <limits>

namespace doraven {

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that do not meet get a zero side, not a negative one.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::operator()(const Rect& rect) const
{
    const Point centre = (*this)(rect.centre());
    // Each side sums what both mapped edges span on that axis: a 4 by 2 rectangle turned by 90
    // degrees becomes 2 by 4.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::operator*(const Transform& inner) const
{
    // Axes are directions, so the origin must not be added to them.
    const Transform linear{xAxis, yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return translation({kFar, kFar});
    }
    const Transform linear{
        Point{yAxis.y, -xAxis.y} * (1 / determinant), Point{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Takes the origin off before undoing the axes: with scale 2 and origin 10, 3 maps to 16, and
    // back through 6 to 3.
    return linear * translation(origin * -1);
}

Point pointFromString(std::string_view text)
{
    const size_t open = text.find('{');
    const size_t comma = text.find(',', open);
    // Also covers a missing brace, since a search from npos finds nothing.
    if (comma == std::string_view::npos)
        return {};
    return {leadingFloat(text.substr(open + 1)), leadingFloat(text.substr(comma + 1))};
}

} // namespace doraven
