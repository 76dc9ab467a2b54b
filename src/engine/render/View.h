#pragma once

#include "engine/base/Geometry.h"

namespace doraven {

/// How the game's points lie on the surface's pixels: the design size is shown whole, scaled uniformly, and centred
/// between bars.
class View {
public:
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    Size frameSize() const { return m_frameSize; }

    void setDesignSize(Size points) { m_designSize = points; }
    /// The frame size, until one is set.
    Size designSize() const { return m_designSize == Size{} ? m_frameSize : m_designSize; }

    /// The pixels that show the game, from the surface's lower left.
    Rect viewport() const;

    /// From a pixel counted from the surface's top left, as windows report touches.
    Point toPoints(Point pixel) const;

    bool operator==(const View&) const = default;

private:
    Size m_frameSize;
    Size m_designSize;
};

} // namespace doraven
