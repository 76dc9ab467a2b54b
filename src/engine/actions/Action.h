#pragma once

#include <memory>
#include <optional>

namespace doraven {

class Node;

/// Something that happens to a node over time. "engine/actions/Actions.h" makes them.
class Action {
public:
    struct Run {
        Node& node;
        /// Turns true when a call made by the action has stopped it.
        const bool& stopped;
    };

    virtual ~Action() = default;

    /// Once the action has ended, returns the part of `seconds` that it did not need, so that chained actions keep
    /// time at any frame rate. Advancing it after that starts it afresh.
    virtual std::optional<float> advance(const Run& run, float seconds) = 0;
};

/// An action keeps its own progress, so each runs on one node only.
using ActionPtr = std::shared_ptr<Action>;

} // namespace doraven
