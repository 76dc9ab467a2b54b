#pragma once

#include "engine/scene/Sprite.h"

namespace doraven {

/// A blurred picture of a node, as large as the window.
class BlurredScreenShot : public Sprite {
public:
    /// The node's anchor lies at the picture's centre.
    explicit BlurredScreenShot(const Node& node);
};

} // namespace doraven
