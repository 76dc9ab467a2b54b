#pragma once

#include "engine/scene/Layer.h"

namespace doraven {

/// A window onto a taller node that a finger drags up and down. It coasts after a flick and springs back from beyond
/// its ends. Buttons in the content work, and give up their press once the finger scrolls.
class ScrollView : public Layer {
public:
    ScrollView(Size viewSize, float contentHeight);

    /// The node that scrolls; the content goes in here.
    Node& container() const { return *m_container; }

    /// The container's y: 0 shows its bottom, `minContentOffset` its top.
    float contentOffset() const { return m_container->position().y; }
    void setContentOffset(float offset);
    float minContentOffset() const;

    std::optional<Rect> clipArea(const Transform& toWorld) const override { return toWorld(contentBox()); }

protected:
    void onEnter() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    /// How far the content is beyond its nearer end, with the sign of the offset.
    float overshoot() const;
    void glide(float seconds);

    NodePtr m_container;
    std::optional<float> m_fingerY;
    float m_dragLength = 0;
    float m_offsetAtLastFrame = 0;
    float m_velocity = 0;
};

} // namespace doraven
