#pragma once

#include "engine/scene/Sprite.h"

/// Outlines and drop shadows. Each is a snapshot: it does not follow later changes to a label's text.
namespace doraven {

/// The tag of a stroke that is attached to its sprite.
inline constexpr int kTagStroke = 9999;

/// The usual stroke is this wide, and the usual shadow this dark.
inline constexpr int kStrokeSize = 2;
inline constexpr uint8_t kShadowOpacity = 76;

/// Copies of `sprite` and its children in one colour, shifted along an arc: `size` design points away, every ten
/// degrees clockwise from straight up, from `startAngle` to just short of `endAngle`. The result is centred on the
/// sprite in the sprite's own space, and with `attach` becomes its child, behind it.
SpritePtr createStroke(Sprite& sprite, int size, Colour colour, uint8_t opacity, float startAngle, float endAngle,
                       bool attach);

/// An attached stroke all the way round.
SpritePtr addOutline(Sprite& sprite, int size = kStrokeSize, Colour colour = kBlack, uint8_t opacity = kOpaque);

/// An attached stroke to the lower right.
SpritePtr addDropshadow(Sprite& sprite, int size = kStrokeSize, Colour colour = kBlack,
                        uint8_t opacity = kShadowOpacity);

/// An outline, and behind it the shadow of the plain sprite.
void addStrokePlusDropshadow(Sprite& sprite, int strokeSize = kStrokeSize, int shadowSize = kStrokeSize,
                             Colour strokeColour = kBlack, Colour shadowColour = kBlack,
                             uint8_t strokeOpacity = kOpaque, uint8_t shadowOpacity = kShadowOpacity);

} // namespace doraven
