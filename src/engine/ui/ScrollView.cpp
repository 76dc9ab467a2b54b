#include "engine/ui/ScrollView.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <numeric>

namespace doraven {
namespace {

constexpr std::string_view kGlideTimer = "glide";
/// A finger that has travelled further than this, in points, scrolls rather than presses.
constexpr float kPressTolerance = 10;
/// Beyond its ends the content follows the finger by this share.
constexpr float kStretch = 0.5f;
/// How fast, per second, the speed of a flick and the overshoot die away.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
/// Below this many points, or points a second, the content is at rest.
constexpr float kRest = 0.5f;

} // namespace

ScrollView::ScrollView(Size viewSize, float contentHeight) : m_container(addChild(create<Node>()))
{
    setContentSize(viewSize);
    m_container->setContentSize({viewSize.width, contentHeight});
    registerWithTouchDispatcher({.priority = kMenuTouchPriority - 1, .swallows = false});
}

void ScrollView::onEnter()
{
    timers().schedule(kGlideTimer, [this](float seconds) { glide(seconds); });
}

void ScrollView::setContentOffset(float offset)
{
    m_container->setPosition({0, offset});
}

float ScrollView::minContentOffset() const
{
    return contentSize().height - m_container->contentSize().height;
}

float ScrollView::overshoot() const
{
    // Content that is shorter than the view rests at its top.
    const float top = minContentOffset();
    return contentOffset() - std::clamp(contentOffset(), top, std::max(top, 0.0f));
}

bool ScrollView::ccTouchBegan(const Touch& touch)
{
    const Point place = convertToNodeSpace(touch.location);
    if (m_fingerY || !isShown() || !contentBox().contains(place))
        return false;
    m_fingerY = place.y;
    m_dragLength = 0;
    m_velocity = 0;
    m_offsetAtLastFrame = contentOffset();
    return true;
}

void ScrollView::ccTouchMoved(const Touch& touch)
{
    const float fingerY = convertToNodeSpace(touch.location).y;
    const float step = fingerY - m_fingerY.value_or(fingerY);
    m_fingerY = fingerY;
    setContentOffset(contentOffset() + step * (overshoot() == 0 ? 1 : kStretch));
    m_dragLength += std::abs(step);
    if (m_dragLength > kPressTolerance)
        Director::sharedDirector().input().takeOver(touch, *this);
}

void ScrollView::ccTouchEnded(const Touch& /*touch*/)
{
    m_fingerY.reset();
}

void ScrollView::ccTouchCancelled(const Touch& /*touch*/)
{
    m_fingerY.reset();
    m_velocity = 0;
}

void ScrollView::glide(float seconds)
{
    if (seconds <= 0)
        return;
    if (m_fingerY) {
        m_velocity = std::midpoint(m_velocity, (contentOffset() - m_offsetAtLastFrame) / seconds);
        m_offsetAtLastFrame = contentOffset();
        return;
    }
    m_velocity *= std::exp(-seconds * (overshoot() == 0 ? kFriction : 2 * kSpring));
    if (std::abs(m_velocity) < kRest)
        m_velocity = 0;
    setContentOffset(contentOffset() + m_velocity * seconds);

    const float beyond = overshoot();
    setContentOffset(contentOffset() - beyond * (std::abs(beyond) < kRest ? 1 : 1 - std::exp(-seconds * kSpring)));
}

} // namespace doraven
