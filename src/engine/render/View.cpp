/*
 * Fits the design size into the frame and maps touches back through the same rectangle, so that
 * picture and touch agree.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace doraven {

Rect View::viewport() const
{
    const Size design = designSize();
    if (design.width <= 0 || design.height <= 0)
        return {};
    // The smaller ratio fits both ways: a 480 by 320 design in a 1136 by 640 frame doubles to 960
    // by 640, with bars of 88 at either side.
    const float scale = std::min(m_frameSize.width / design.width, m_frameSize.height / design.height);
    const float width = std::round(design.width * scale);
    const float height = std::round(design.height * scale);
    return {std::floor((m_frameSize.width - width) / 2), std::floor((m_frameSize.height - height) / 2), width, height};
}

Point View::toPoints(Point pixel) const
{
    const Rect shown = viewport();
    if (shown.width <= 0 || shown.height <= 0)
        return {};
    // The pixel's y counts down and the viewport's up, hence the flip.
    return designSize().at((pixel.x - shown.x) / shown.width, (m_frameSize.height - pixel.y - shown.y) / shown.height);
}

} // namespace doraven
