/*
 * Keeps the scene graph: children in drawing order, their geometry, and what runs while they are
 * on stage. Entering and exiting pass down the tree, and removal also stops all actions and timers
 * below. Handlers may change the tree during these walks, so they go over copies of the child
 * lists, and a node removed on stage is handed to the director to stay alive. Drawing relies on
 * the order by z that insertion keeps.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/NotificationCentre.h"
#include "engine/base/Shared.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace doraven {
namespace {

/// Numbers the nodes in the order in which they began to hear touches.
struct TouchSeniority {
    uint64_t latest = 0;
};

} // namespace

// Stopping an action sets its flag and erases nothing, so an action may stop itself or its
// neighbours while the list is being advanced.
struct Node::RunningAction {
    ActionPtr action;
    int tag;
    uint64_t startTick;
    bool stopped = false;
};

Node::Node() = default;

Node::~Node()
{
    // A child held elsewhere outlives its parent, and its plain pointer must not dangle.
    for (const NodePtr& child : m_children)
        child->m_parent = nullptr;
}

void Node::place(const Placement& placement)
{
    m_position = placement.at.value_or(m_position);
    m_anchor = placement.anchor.value_or(m_anchor);
    m_tag = placement.tag.value_or(m_tag);
    if (placement.scale)
        setScale(*placement.scale);
    if (placement.z)
        setZOrder(*placement.z);
}

Transform Node::toParent() const
{
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        // At 90 degrees the x axis becomes (0, -1): right turns to down, which is clockwise with y
        // up.
        transform.xAxis = Point{std::cos(radians), -std::sin(radians)} * m_scale.x;
        transform.yAxis = Point{std::sin(radians), std::cos(radians)} * m_scale.y;
    }
    const Point pivot = m_contentSize.at(m_anchor.x, m_anchor.y);
    // The origin is still zero here, so the transform only turns and scales the pivot. Subtracting
    // that puts the anchor on the position: a 100 by 50 node, anchored at its centre, at scale 2
    // and position (200, 100), has pivot (50, 25) and origin (100, 50).
    transform.origin = (m_ignoresAnchor ? m_position + pivot : m_position) - transform(pivot);
    return transform;
}

Transform Node::toWorld() const
{
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::isShown() const
{
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setZOrder(int z)
{
    m_zOrder = z;
    if (!m_parent)
        return;
    NodePtr self = shared_from_this();
    // Taken out and inserted again even if z is unchanged, which brings the node in front of its
    // equals.
    std::erase(m_parent->m_children, self);
    m_parent->insertByZOrder(std::move(self));
}

void Node::adopt(const NodePtr& child, const Placement& placement)
{
    child->removeFromParent();
    // Placed while it has no parent, so a given z is merely stored and the insertion below sorts
    // the child once.
    child->place(placement);
    child->m_parent = this;
    insertByZOrder(child);
    if (m_onStage)
        child->enter();
}

void Node::insertByZOrder(NodePtr child)
{
    // The first place after all equals: a child of z 0 added to 0, 0, 5 becomes the third.
    const auto after = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(after, std::move(child));
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    // Erasing the node from its parent may drop the last other reference, so this one holds it
    // until the function returns. On stage that is too short, as the caller may be the node's own
    // handler.
    const NodePtr self = shared_from_this();
    if (m_onStage)
        Director::sharedDirector().keepUntilFrameEnd(self);
    exit();
    stopEverything();
    // An exit handler may have removed the node already.
    if (Node* parent = std::exchange(m_parent, nullptr))
        std::erase(parent->m_children, self);
}

void Node::removeAllChildren()
{
    // Looks at the list afresh each time, because an exit handler may remove siblings too.
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

void Node::enter()
{
    // Set before the children enter, so a child added by a handler meanwhile enters through adopt,
    // and a second call on it returns at once.
    if (std::exchange(m_onStage, true))
        return;
    // Numbered before its children, so a parent comes earlier than they do at this point.
    m_touchSeniority = ++shared<TouchSeniority>().latest;
    // A handler may remove a later sibling or this node itself, so both are checked again before
    // each child.
    for (const NodePtr& child : std::vector(m_children))
        if (m_onStage && child->m_parent == this)
            child->enter();
    if (m_onStage)
        onEnter();
}

void Node::exit()
{
    if (!std::exchange(m_onStage, false))
        return;
    // Dropped before onExit, so a notification sent from there no longer reaches this node. Its
    // children are still subscribed then.
    m_subscriptions.clear();
    onExit();
    for (const NodePtr& child : std::vector(m_children))
        child->exit();
}

void Node::stopEverything()
{
    stopAllActions();
    m_timers.unscheduleAll();
    for (const NodePtr& child : m_children)
        child->stopEverything();
}

void Node::runAction(ActionPtr action, int tag)
{
    const uint64_t now = Scheduler::sharedScheduler().tickNumber();
    m_actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag, now}));
}

void Node::stopActionByTag(int tag)
{
    for (const auto& running : m_actions)
        running->stopped |= running->tag == tag;
}

void Node::stopAllActions()
{
    for (const auto& running : m_actions)
        running->stopped = true;
}

bool Node::hasActions() const
{
    // False for an empty list, and also when only stopped actions are left in it.
    return !std::ranges::all_of(m_actions, &RunningAction::stopped);
}

void Node::performSelectorAfterDelay(std::function<void()> selector, float seconds, int tag)
{
    runAction(act::sequence({act::delay(seconds), act::call(std::move(selector))}), tag);
}

void Node::advanceActions(Tick tick)
{
    const auto mayRun = [this] { return isRunning(); };
    detail::advanceEach(m_actions, tick, mayRun, [&](RunningAction& running) {
        // An action that reports its end is marked just like one that was stopped.
        if (running.action->advance({*this, running.stopped}, tick.seconds))
            running.stopped = true;
    });
}

void Node::observe(std::string_view notification, std::function<void()> handler)
{
    auto keepingNodeAlive = [this, handler = std::move(handler)] {
        // Locked for the length of the call only. A strong pointer stored in the handler would
        // make the node own itself through its subscription.
        const NodePtr self = weak_from_this().lock();
        handler();
    };
    m_subscriptions.push_back(NotificationCentre::sharedCentre().subscribe(notification, std::move(keepingNodeAlive)));
}

void Node::registerWithTouchDispatcher(const TouchRule& rule)
{
    m_touchRule = rule;
    setTouchEnabled(true);
}

void Node::setTouchEnabled(bool enabled)
{
    // Only a change from off to on gives a new number; enabling twice keeps the node's place.
    if (enabled && !m_touchEnabled)
        m_touchSeniority = ++shared<TouchSeniority>().latest;
    m_touchEnabled = enabled;
}

void Node::visit(DrawList& list, const Transform& parentToWorld) const
{
    if (!m_visible)
        return;
    const Transform transform = parentToWorld * toParent();
    const std::optional<Rect> outerClip = list.clip();
    if (const std::optional<Rect> clip = clipArea(transform))
        list.setClip(outerClip ? outerClip->intersection(*clip) : *clip);

    auto child = m_children.begin();
    // Children are sorted by z, so the negative ones come first; the node's own picture goes
    // between them and the rest.
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(list, transform);
    draw(list, transform);
    for (; child != m_children.end(); ++child)
        (*child)->visit(list, transform);

    // Restored so that siblings drawn next are not cut by this node's clip.
    list.setClip(outerClip);
}

} // namespace doraven
