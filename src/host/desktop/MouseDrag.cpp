#include "host/desktop/MouseDrag.h"

#include "layout/ScrollLayer.h"

namespace doraven {
namespace {

/// One move is kept for the place at which the button is let go.
constexpr int kMostSteps = ScrollLayer::kMostMovesOfAFlick - 1;

/// The steps reach across half of the window, which is one page of most lists.
float stepLength()
{
    return windowSize().width / 2 / kMostSteps;
}

} // namespace

bool MouseDrag::moveTo(Point place)
{
    const Point way = place - m_start;
    // The first few points of a drag say little of where it is going.
    const bool isUpright = std::abs(way.y) > std::abs(way.x) && way.length() >= stepLength() / 2;
    const bool isStep = m_reports < kMostSteps && (place - m_reported).length() >= stepLength();
    if (!isUpright && !isStep)
        return false;
    m_reported = place;
    ++m_reports;
    return true;
}

} // namespace doraven
