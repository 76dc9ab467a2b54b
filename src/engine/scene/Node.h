#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Timers.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace doraven {

class DrawList;
class Node;
using NodePtr = std::shared_ptr<Node>;

inline constexpr int kNoTag = -1;

/// Anchors, as fractions of a node's content box.
namespace anchor {
inline constexpr Point kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Point kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Point kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

/// Where a child goes: `addChild(title, {.at = top, .scale = 0.5f, .z = 10})`. What is not given stays as it is.
struct Placement {
    std::optional<Point> at = {};
    std::optional<Point> anchor = {};
    std::optional<float> scale = {};
    std::optional<int> z = {};
    std::optional<int> tag = {};
};

/// Makes a node of any kind: `create<Sprite>("ball.png")`.
template <std::derived_from<Node> T, class... Arguments>
std::shared_ptr<T> create(Arguments&&... arguments)
{
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// A member of the scene graph. It owns its children, actions, timers and observers, so none of them outlives it,
/// and it is kept alive while one of its own handlers runs.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Of the anchor, from the lower left corner of the parent's content box.
    Point position() const { return m_position; }
    void setPosition(Point position) { m_position = position; }
    Point anchorPoint() const { return m_anchor; }
    void setAnchorPoint(Point anchor) { m_anchor = anchor; }
    /// The position is then that of the lower left corner, while scale and rotation still turn about the anchor.
    void setIgnoresAnchorForPosition(bool ignores) { m_ignoresAnchor = ignores; }
    Size contentSize() const { return m_contentSize; }
    void setContentSize(Size size) { m_contentSize = size; }
    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// In degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    void place(const Placement& placement);

    Transform toParent() const;
    Transform toWorld() const;
    Rect contentBox() const { return {0, 0, m_contentSize.width, m_contentSize.height}; }
    /// In the parent's space.
    Rect boundingBox() const { return toParent()(contentBox()); }
    Point convertToNodeSpace(Point world) const { return toWorld().inverse()(world); }
    Point convertToWorldSpace(Point local) const { return toWorld()(local); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// Colour and opacity multiply the node's own picture and leave its children alone.
    Colour colour() const { return m_colour; }
    virtual void setColour(Colour colour) { m_colour = colour; }
    uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Children with a negative z are drawn behind their parent; among equals, the one placed last is in front.
    int zOrder() const { return m_zOrder; }
    void setZOrder(int z);

    /// Takes the child from any parent that it had, and returns it.
    template <std::derived_from<Node> T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child, const Placement& placement = {})
    {
        adopt(child, placement);
        return child;
    }
    Node* parent() const { return m_parent; }
    /// In drawing order.
    const std::vector<NodePtr>& children() const { return m_children; }
    /// Removing a node stops the actions and timers of it and all below it.
    void removeFromParent();
    void removeAllChildren();

    /// Actions and timers run only while the node is on stage and not paused. Pausing leaves the children running.
    bool isOnStage() const { return m_onStage; }
    bool isPaused() const { return m_paused; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    void runAction(ActionPtr action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActions() const;
    /// An action like any other: it pauses and stops with the rest.
    void performSelectorAfterDelay(std::function<void()> selector, float seconds, int tag = kNoTag);

    Timers& timers() { return m_timers; }

    /// Hears the notification until the node leaves the stage.
    void observe(std::string_view notification, std::function<void()> handler);

    /// Sets how the node hears touches, and switches them on.
    void registerWithTouchDispatcher(const TouchRule& rule);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    void setKeypadEnabled(bool enabled) { m_keypadEnabled = enabled; }

    /// Draws the node and its children, if it is visible.
    void visit(DrawList& list, const Transform& parentToWorld) const;

    /// The part of the world outside which neither the node nor its children show, if there is one.
    virtual std::optional<Rect> clipArea(const Transform& /*toWorld*/) const { return std::nullopt; }

protected:
    /// Runs when the node and its children have come on stage.
    virtual void onEnter() {}
    /// Runs before the node and its children leave the stage.
    virtual void onExit() {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) const {}

    /// Answers whether the node claims the finger.
    virtual bool ccTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void ccTouchMoved(const Touch& /*touch*/) {}
    /// A claimed finger always ends in exactly one of these two.
    virtual void ccTouchEnded(const Touch& /*touch*/) {}
    virtual void ccTouchCancelled(const Touch& /*touch*/) {}
    virtual void ccTouchesBegan(const Touch& /*touch*/) {}
    virtual void ccTouchesEnded(const Touch& /*touch*/) {}
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

private:
    friend class Director;
    friend class InputDispatcher;
    struct RunningAction;

    void adopt(const NodePtr& child, const Placement& placement);
    void insertByZOrder(NodePtr child);
    void enter();
    void exit();
    void stopEverything();
    bool isRunning() const { return m_onStage && !m_paused; }
    void advanceActions(Tick tick);

    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    Timers m_timers;
    std::vector<std::shared_ptr<void>> m_subscriptions;

    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    Colour m_colour = kWhite;
    uint8_t m_opacity = kOpaque;

    TouchRule m_touchRule;
    uint64_t m_touchSeniority = 0;
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_ignoresAnchor = false;
    bool m_visible = true;
    bool m_onStage = false;
    bool m_paused = false;
};

} // namespace doraven
