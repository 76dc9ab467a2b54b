#pragma once

#include "engine/base/Geometry.h"

namespace doraven {

/// Chooses which moves of a held mouse button the game hears.
///
/// The paged lists tell a flick from a long drag by the number of its moves, and a hand on a mouse is far slower than a
/// thumb. So a sideways drag is reported in steps, few enough that it counts as a flick however long it takes.
class MouseDrag {
public:
    /// All places are in layout points.
    explicit MouseDrag(Point start) : m_start(start), m_reported(start) {}

    /// Answers whether the move is to be reported.
    bool moveTo(Point place);
    /// Whether the mouse has moved on since the last report. One more report always keeps the drag a flick.
    bool isBehind(Point place) const { return place != m_reported; }

private:
    Point m_start;
    Point m_reported;
    int m_reports = 0;
};

} // namespace doraven
