#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace doraven {
class Node;
}

namespace doraven::test {

/// A button or tile that is shown and enabled, though it may lie on another page or under an overlay.
struct Button {
    std::weak_ptr<const Node> node;
    /// Its pictures and texts.
    std::string name;

    /// Where it is now; outside the window once it has gone.
    Point centre() const;
    bool isInView() const;
};

/// What the scene on stage is made of.
struct Stage {
    std::vector<Button> buttons;
    /// The other pictures and texts, a few of which answer to a finger all the same.
    std::vector<Button> sights;
    /// The classes of the screen or match and of the overlays that are showing on it.
    std::vector<std::string> layers;
    /// Hidden ones too.
    int nodeCount = 0;

    static Stage survey();
};

} // namespace doraven::test
