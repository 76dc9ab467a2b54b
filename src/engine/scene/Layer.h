#pragma once

#include "engine/scene/Node.h"

namespace doraven {

/// A node of the window's size. Its position is that of its lower left corner, yet it scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene final : public Layer {};

/// A layer filled with one colour.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour, uint8_t opacity = kOpaque);

protected:
    void draw(DrawList& list, const Transform& toWorld) const override;
};

/// A new scene with `content` as its only child.
std::shared_ptr<Scene> sceneWith(NodePtr content);

/// In points.
Size windowSize();

} // namespace doraven
