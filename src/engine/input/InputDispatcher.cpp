/*
 * Routes touches and keys to the listening nodes of a scene. A finger is recorded when it begins,
 * together with the targeted nodes that claimed it; its moves go to these claimants alone, and its
 * record is removed before its end is reported. Standard nodes hear the beginning and a normal
 * end, unless a claimant swallowed the finger. Handlers may change the scene or call back into the
 * dispatcher, so calls are made from gathered lists and copies, and a node's state is checked
 * again just before its turn.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace doraven {
namespace {

/// Handlers change the scene, so the nodes to call are gathered before the first is.
template <class Predicate>
void gather(Node& node, const Predicate& wanted, std::vector<NodePtr>& found)
{
    // The strong pointers keep the found nodes alive through the round of calls, even if a handler
    // takes one out of the scene. A parent comes before its children.
    if (wanted(node))
        found.push_back(node.shared_from_this());
    for (const NodePtr& child : node.children())
        gather(*child, wanted, found);
}

} // namespace

void InputDispatcher::dispatch(Node& scene, TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::began) {
        // A finger whose lifting was never reported.
        lift(scene, TouchPhase::cancelled, touch);
        begin(scene, touch);
    } else if (phase != TouchPhase::moved) {
        lift(scene, phase, touch);
    } else if (const auto finger = findFinger(touch.id); finger != m_fingers.end()) {
        // The latest place is stored because cancelTouches and takeOver report the finger from its
        // record.
        finger->touch = touch;
        // A copy is walked, since a handler may call takeOver, which erases from the claimants of
        // the record.
        notifyClaimants(Finger(*finger), phase);
    }
}

void InputDispatcher::dispatch(Node& scene, Key key)
{
    const auto hearsKeys = [](const Node& node) { return node.m_keypadEnabled && node.isOnStage(); };
    std::vector<NodePtr> nodes;
    gather(scene, hearsKeys, nodes);
    for (const NodePtr& node : nodes) {
        // An earlier handler of this round may have turned off this node's keys or taken it off
        // the stage.
        if (!hearsKeys(*node))
            continue;
        if (key == Key::back)
            node->keyBackClicked();
        else
            node->keyMenuClicked();
    }
}

void InputDispatcher::cancelTouches()
{
    // The list is emptied before the first call, so a handler that calls back finds no fingers,
    // and cannot disturb the ones being walked.
    for (const Finger& finger : std::exchange(m_fingers, {}))
        notifyClaimants(finger, TouchPhase::cancelled);
}

void InputDispatcher::takeOver(const Touch& touch, const Node& winner)
{
    const auto finger = findFinger(touch.id);
    if (finger == m_fingers.end())
        return;
    const auto isWinner = [&](const std::weak_ptr<Node>& claimant) { return claimant.lock().get() == &winner; };
    // The record is settled before anyone is called. With claimants A, B and C and B as the
    // winner, the losers are A and C and the record keeps B. A winner that had not claimed the
    // finger leaves the record without claimants.
    Finger losers = *finger;
    std::erase_if(losers.claimants, isWinner);
    std::erase_if(finger->claimants, std::not_fn(isWinner));
    notifyClaimants(losers, TouchPhase::cancelled);
}

std::vector<InputDispatcher::Finger>::iterator InputDispatcher::findFinger(int id)
{
    return std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch.id; });
}

void InputDispatcher::begin(Node& scene, const Touch& touch)
{
    Finger finger{touch, {}};
    for (const NodePtr& node : listeners(scene, TouchRule::targeted)) {
        // The question to the node comes last, as it may have effects. Once a claim swallows the
        // finger, the nodes after it are not even asked; after a claim that does not, they may
        // claim it as well.
        if (finger.swallowed || !hearsTouches(*node) || !node->ccTouchBegan(touch))
            continue;
        finger.claimants.push_back(node);
        finger.swallowed = node->m_touchRule.swallows;
    }
    // A finger that nobody claimed is recorded too: without a record, lift would return early and
    // the standard nodes would never hear its end.
    m_fingers.push_back(finger);
    if (finger.swallowed)
        return;
    for (const NodePtr& node : listeners(scene, TouchRule::standard))
        if (hearsTouches(*node))
            node->ccTouchesBegan(touch);
}

void InputDispatcher::lift(Node& scene, TouchPhase phase, const Touch& touch)
{
    const auto found = findFinger(touch.id);
    if (found == m_fingers.end())
        return;
    // The record is taken out first, so the handlers find the finger gone and their changes to the
    // list cannot touch what is used here.
    Finger finger = std::move(*found);
    m_fingers.erase(found);

    finger.touch = touch;
    notifyClaimants(finger, phase);
    if (finger.swallowed || phase == TouchPhase::cancelled)
        return;
    for (const NodePtr& node : listeners(scene, TouchRule::standard))
        if (hearsTouches(*node))
            node->ccTouchesEnded(touch);
}

bool InputDispatcher::hearsTouches(const Node& node)
{
    return node.isTouchEnabled() && node.isOnStage();
}

std::vector<NodePtr> InputDispatcher::listeners(Node& scene, TouchRule::Kind kind)
{
    const auto wanted = [kind](const Node& node) { return hearsTouches(node) && node.m_touchRule.kind == kind; };
    std::vector<NodePtr> nodes;
    gather(scene, wanted, nodes);
    std::ranges::sort(nodes, [](const NodePtr& first, const NodePtr& second) {
        if (first->m_touchRule.priority != second->m_touchRule.priority)
            return first->m_touchRule.priority < second->m_touchRule.priority;
        return first->m_touchSeniority > second->m_touchSeniority;
    });
    return nodes;
}

void InputDispatcher::notifyClaimants(const Finger& finger, TouchPhase phase)
{
    for (const auto& claimant : finger.claimants) {
        // Claimants are held weakly, so a node may have gone since it claimed the finger. The lock
        // keeps it alive during its own handler.
        const NodePtr node = claimant.lock();
        if (!node)
            continue;
        // A claimant that no longer hears touches learns only that its finger is gone.
        if (phase == TouchPhase::moved) {
            if (hearsTouches(*node))
                node->ccTouchMoved(finger.touch);
        } else if (phase == TouchPhase::ended && hearsTouches(*node)) {
            node->ccTouchEnded(finger.touch);
        } else {
            node->ccTouchCancelled(finger.touch);
        }
    }
}

} // namespace doraven
