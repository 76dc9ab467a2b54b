#pragma once

#include "engine/render/SpriteFrame.h"

#include <memory>
#include <vector>

namespace doraven {

struct Animation {
    std::vector<SpriteFramePtr> frames;
    /// Read when the animation is started on a sprite.
    float delayPerFrame = 0;
};

using AnimationPtr = std::shared_ptr<Animation>;

} // namespace doraven
