/*
 * Creates the screen for the current id and replaces the running scene with it.
 */
#include "layout/MenuStates.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "frontend/navigation/Screens.h"

#include <utility>

namespace doraven {

void MenuStates::changeLayer()
{
    const std::shared_ptr<MenuLayer> currentLayer = createScreen(currentScreen);
    if (!currentLayer) {
        logWarning("no screen has the id %d", currentScreen);
        return;
    }
    // `std::exchange` clears the flag and returns its old value, so the first switch takes 0
    // seconds and later ones fade. An unknown id returns above and leaves the flag set.
    Director::sharedDirector().replaceScene(currentLayer->scene(), std::exchange(firstScene, false) ? 0 : kFadeSeconds);
}

} // namespace doraven
