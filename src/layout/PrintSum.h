#pragma once

#include "engine/render/SpriteFrame.h"

namespace doraven {

class DrawList;

/// The picture of `size` that white, additive, unscaled `prints` of `frame` would paint, made at a fraction of the
/// cost: painting takes every pixel of every print, and this only the ink, once. Null when the prints are mirrored
/// or there are none, and when the frame is itself a painted one.
SpriteFramePtr sumOfPrints(const SpriteFrame& frame, const DrawList& prints, Size size);

} // namespace doraven
