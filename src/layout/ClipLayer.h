#pragma once

#include "engine/scene/Layer.h"

namespace doraven {

/// A layer whose children show only inside a rectangle of its own space.
class ClipLayer : public Layer {
public:
    explicit ClipLayer(const Rect& rect) : clipRect(rect) {}

    std::optional<Rect> clipArea(const Transform& toWorld) const override { return toWorld(clipRect); }

private:
    Rect clipRect;
};

} // namespace doraven
