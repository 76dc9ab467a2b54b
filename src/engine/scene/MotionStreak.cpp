/*
 * Keeps a trail of ageing marks and draws it as a textured strip. Moving the head appends marks, a
 * timer ages them together and drops the expired ones, and drawing joins neighbours with quads.
 * Since new marks go to the back with age 0, the oldest and faintest are at the front.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr std::string_view kAgeTimer = "age";
/// Room for a mark every frame is made at once, so that moving the head allocates nothing.
constexpr float kHighestFrameRate = 240;

} // namespace

MotionStreak::MotionStreak(float fadeSeconds, float minimumSegment, float width, Colour colour, std::string_view image)
    : m_texture(TextureCache::sharedTextureCache().addImage(image)), m_fadeSeconds(fadeSeconds),
      m_minimumSegment(minimumSegment), m_width(width)
{
    Node::setColour(colour);
    // A fade of 0.5 seconds reserves 121 marks.
    m_marks.reserve(static_cast<size_t>(fadeSeconds * kHighestFrameRate) + 1);
}

void MotionStreak::onEnter()
{
    // Scheduled on each entry, because removal from a parent unschedules the node's timers.
    timers().schedule(kAgeTimer, [this](float seconds) { age(seconds); });
}

void MotionStreak::moveHeadTo(Point place)
{
    // Measured from the last mark kept, not the last place asked for, so small moves add up until
    // they earn a mark.
    if (m_marks.empty() || (place - m_marks.back().place).length() > m_minimumSegment)
        m_marks.push_back({place, 0});
}

void MotionStreak::age(float seconds)
{
    for (Mark& mark : m_marks)
        mark.age += seconds;
    std::erase_if(m_marks, [this](const Mark& mark) { return mark.age >= m_fadeSeconds; });
}

void MotionStreak::draw(DrawList& list, const Transform& toWorld) const
{
    if (m_marks.size() < 2)
        return;
    const size_t last = m_marks.size() - 1;
    const auto edge = [&](size_t index, float across) {
        const Mark& mark = m_marks[index];
        // The direction runs from the previous mark to the next; at either end the mark itself
        // stands in for the missing neighbour.
        const Point along = m_marks[std::min(index + 1, last)].place - m_marks[index > 0 ? index - 1 : 0].place;
        // The divisor is at least the minimum segment, so that a path doubling back, whose
        // neighbours nearly coincide, does not throw the edge far out.
        const Point side = Point{along.y, -along.x} * (m_width / std::max(along.length(), m_minimumSegment));
        // Expired marks are gone, so the factor stays above 0: an age of 0.25 in a fade of 0.5
        // halves the opacity.
        const auto fadedOpacity = static_cast<uint8_t>(static_cast<float>(opacity()) * (1 - mark.age / m_fadeSeconds));
        return Vertex{toWorld(mark.place + side * (across - 0.5f)),
                      {across, static_cast<float>(index) / static_cast<float>(last)},
                      premultiply(colour(), fadedOpacity)};
    };
    for (size_t index = 0; index < last; ++index)
        list.add({m_texture}, {edge(index, 0), edge(index, 1), edge(index + 1, 0), edge(index + 1, 1)});
}

} // namespace doraven
