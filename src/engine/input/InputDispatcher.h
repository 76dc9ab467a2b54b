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

private:
    /// A finger that is down.
    struct Finger {
        Touch touch;
        std::vector<std::weak_ptr<Node>> claimants;
        bool swallowed = false;
    };

    void begin(Node& scene, const Touch& touch);
    static void notifyClaimants(const Finger& finger, TouchPhase phase);

    std::vector<Finger> m_fingers;
};

} // namespace doraven
