#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

/// The short-lived pictures of a match. Each starts when it is added to the scene and removes itself.
namespace doraven {

/// The runs of a ball, or its wicket.
NodePtr makeRunsPicture(int result, std::function<void()> whenDone);
NodePtr makeDuck();
NodePtr makeHatTrickBanner();
NodePtr makeAchievementBanner(std::string_view title);

} // namespace doraven
