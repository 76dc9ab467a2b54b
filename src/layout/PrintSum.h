#pragma once

#include "engine/render/SpriteFrame.h"

namespace doraven {

class DrawList;

/// The picture of `size` that unscaled `prints` of `frame`, added up by `Blend::addStraight`, would paint, made
/// without a painter from the frame's picture alone. Null when the prints are mirrored, differ in tint or there are
/// none, and when the frame is itself a painted one.
SpriteFramePtr sumOfPrints(const SpriteFrame& frame, const DrawList& prints, Size size);

} // namespace doraven
