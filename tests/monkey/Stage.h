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
    /// On a screen without buttons, some of these stand for them.
    std::vector<Button> labels;
    /// The classes of the screen or match and of the overlays that are showing on it.
    std::vector<std::string> layers;
    /// Hidden ones too.
    int nodeCount = 0;

    static Stage survey();
};

} // namespace doraven::test
