#pragma once

#include "engine/input/Touch.h"

#include <memory>
#include <vector>

namespace doraven {

class Node;

/// Delivers touches and keys to the nodes of a scene that listen for them.
class InputDispatcher {
public:
    void dispatch(Node& scene, TouchPhase phase, const Touch& touch);
    static void dispatch(Node& scene, Key key);

    /// Tells every node that holds a finger that it has lost it.
    void cancelTouches();

    /// Leaves a finger to `winner` alone: every other node that claimed it hears that it was cancelled.
    void takeOver(const Touch& touch, const Node& winner);

private:
    /// A finger that is down.
    struct Finger {
        Touch touch;
        std::vector<std::weak_ptr<Node>> claimants;
        bool swallowed = false;
    };

    std::vector<Finger>::iterator findFinger(int id);
    void begin(Node& scene, const Touch& touch);
    void lift(Node& scene, TouchPhase phase, const Touch& touch);
    static bool hearsTouches(const Node& node);
    static std::vector<std::shared_ptr<Node>> listeners(Node& scene, TouchRule::Kind kind);
    static void notifyClaimants(const Finger& finger, TouchPhase phase);

    std::vector<Finger> m_fingers;
};

} // namespace doraven
