#pragma once

#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace doraven {

class Texture;

/// A ribbon through the places that its head has been, fading from the tail.
class MotionStreak : public Node {
public:
    /// The picture's x runs across the ribbon and its y along it. A place nearer than `minimumSegment` to the last
    /// is passed over.
    MotionStreak(float fadeSeconds, float minimumSegment, float width, Colour colour, std::string_view image);

    /// In the parent's space.
    void moveHeadTo(Point place);
    /// Where it was last moved to; the origin before that.
    Point head() const { return m_marks.empty() ? Point{} : m_marks.back().place; }

protected:
    void onEnter() override;
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    struct Mark {
        Point place;
        float age;
    };

    void age(float seconds);

    std::shared_ptr<Texture> m_texture;
    std::vector<Mark> m_marks;
    float m_fadeSeconds;
    float m_minimumSegment;
    float m_width;
};

} // namespace doraven
