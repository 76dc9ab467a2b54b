#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace doraven {
struct Animation;
}

/// The actions that a node can run. Each starts from the state in which it finds the node.
namespace doraven::act {

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();

ActionPtr moveTo(float seconds, Point position);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, uint8_t opacity);
/// These two always go the whole way between transparent and opaque.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
/// Hides and shows the node, and leaves it shown.
ActionPtr blink(float seconds, int times);

/// For a sprite, which is left on the last frame.
ActionPtr animate(std::shared_ptr<const Animation> animation);

ActionPtr sequence(std::vector<ActionPtr> actions);
/// Ends with the longest.
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

} // namespace doraven::act
